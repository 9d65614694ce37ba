// Filter of the discovered scrollable elements. It comes with the element
// capture; this form keeps none.
(function () {
    collectedDivs = [];
    retDivs = [];
    return retDivs;
})();
