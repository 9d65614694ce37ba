.pragma library

// The elements of a page that a multipage crawl takes as its next-page element
// when they have no class: links and buttons, found again on the next pages by
// their tag and visible text. A CSS selector, embedded in the page scripts as a
// JSON string literal.
var withoutClass = "a[href], button, [role=\"button\"], [role=\"link\"]"
