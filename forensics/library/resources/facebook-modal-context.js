// The open post dialog of a social platform. It comes with the element capture;
// this form finds none.
function velmoFacebookModalContext(resolveTarget) {
    return { active: false, dialog: null, targets: [] };
}
