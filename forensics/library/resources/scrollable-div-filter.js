// Keeps of the scanned candidates those the user can see now, each with the
// entry of the scan and its new position; the rest are counted by reason.
(function () {
    if (typeof collectedDivs === 'undefined' || !Array.isArray(collectedDivs))
        return [];
    var diagnostics = velmoDiagnostics('filter');
    var scannedModal = !!getDivs.facebookModal;
    var scannedDialog = getDivs.facebookModalDialog || null;
    var scannedTargets = getDivs.facebookModalTargets || [];
    var scannedReel = getDivs.facebookReelCommentTargets || [];
    getDivs.diagnostics = diagnostics;
    try {
        diagnostics.counts.input = Math.min(1000000, collectedDivs.length);
    } catch (e) {
    }
    var modal = { active: false, dialog: null, targets: [] };
    var modalFailed = false;
    try {
        modal = velmoFacebookModalContext(true);
    } catch (e) {
        modalFailed = true;
    }
    getDivs.facebookModal = modal.active;
    var reel = [];
    if (!modal.active) {
        try {
            reel = velmoFacebookReelCommentTargets();
        } catch (e) {
            reel = [];
        }
    }

    // The reason the element cannot be seen, or '' with its box.
    function check(element, modalTarget, reelTarget, extra) {
        if (element.clientHeight <= 0 || (!modalTarget && !reelTarget && element.scrollHeight - element.clientHeight <= 1))
            return { reason: 'changed-no-overflow' };
        var win = element.ownerDocument && element.ownerDocument.defaultView;
        var style = win ? win.getComputedStyle(element) : null;
        if (!style || (element !== modal.dialog && !velmoIsScrollContainer(style)))
            return { reason: 'changed-overflow' };
        var inFrame = element.ownerDocument !== document;
        var rect = element.getBoundingClientRect();
        if (!velmoHasArea(velmoBox(rect.left, rect.top, rect.right, rect.bottom)))
            return { reason: inFrame ? 'frame-clipped' : 'clipped' };
        var visible = velmoVisibleBox(element);
        if (visible.reason) {
            extra.ancestorDepth = visible.depth;
            return { reason: visible.reason };
        }
        var seen = velmoHasArea(visible.box) && velmoHitTest(element, visible.box);
        var differs = visible.box.left !== visible.plain.left || visible.box.top !== visible.plain.top ||
                      visible.box.right !== visible.plain.right || visible.box.bottom !== visible.plain.bottom;
        if (!seen && differs && velmoHasArea(visible.plain) && velmoHasArea(visible.box))
            seen = velmoHitTest(element, visible.plain);
        if (!seen) {
            if (inFrame)
                return { reason: 'frame-clipped' };
            if (velmoHasArea(visible.box))
                return { reason: 'occluded' };
            return { reason: velmoHasArea(visible.ancestors) ? 'offscreen' : 'clipped' };
        }
        // Through the frames that embed the element's document.
        var box = visible.box;
        var depth = 0;
        for (var doc = element.ownerDocument; doc !== document;) {
            var frame = null;
            try {
                frame = doc.defaultView.frameElement;
            } catch (e) {
                return { reason: 'frame-access' };
            }
            if (!frame)
                return { reason: 'frame-access' };
            extra.frameDepth = ++depth;
            var outer = frame.getBoundingClientRect();
            var left = outer.left + frame.clientLeft;
            var top = outer.top + frame.clientTop;
            box = velmoIntersect(velmoBox(box.left + left, box.top + top, box.right + left, box.bottom + top),
                                 velmoBox(left, top, left + frame.clientWidth, top + frame.clientHeight));
            var frameVisible = velmoVisibleBox(frame);
            if (frameVisible.reason || !velmoHasArea(box))
                return { reason: frameVisible.reason || 'frame-clipped' };
            box = velmoIntersect(box, frameVisible.box);
            if (!velmoHasArea(box))
                return { reason: 'frame-clipped' };
            doc = frame.ownerDocument;
        }
        return { reason: '', box: box };
    }

    var kept = [];
    var entries = [];
    collectedDivs.forEach(function (element, position) {
        var old = (Array.isArray(retDivs) && retDivs[position]) || {};
        var extra = { index: position };
        try {
            var modalTarget = scannedModal && modal.active && modal.dialog === scannedDialog &&
                              scannedTargets.indexOf(element) >= 0 && modal.targets.indexOf(element) >= 0 &&
                              element.isConnected && !!modal.dialog && modal.dialog.isConnected;
            if (modalFailed || (scannedModal && !modalTarget) || (!scannedModal && modal.active)) {
                velmoNote(diagnostics, 'modal-context-changed', element, extra, 2);
                return;
            }
            var reelTarget = scannedReel.indexOf(element) >= 0 && reel.indexOf(element) >= 0;
            extra.scrollHeight = element.scrollHeight;
            extra.clientHeight = element.clientHeight;
            extra.scrollTop = element.scrollTop;
            var result = check(element, modalTarget, reelTarget, extra);
            if (result.reason) {
                velmoNote(diagnostics, result.reason, element, extra, 2);
                return;
            }
            var rect = element.getBoundingClientRect();
            extra.x = rect.left;
            extra.y = rect.top;
            extra.width = rect.width;
            extra.height = rect.height;
            velmoNote(diagnostics, 'accepted', element, extra, 3);
            kept.push(element);
            entries.push({ x: old.x !== undefined ? old.x : rect.left, y: old.y !== undefined ? old.y : rect.top,
                           width: old.width !== undefined ? old.width : rect.width,
                           height: old.height !== undefined ? old.height : rect.height,
                           className: old.className !== undefined ? old.className
                                      : (typeof element.className === 'string' ? element.className : ''),
                           index: entries.length });
        } catch (e) {
            velmoNote(diagnostics, 'exception', element, extra, 2);
        }
    });
    try {
        diagnostics.counts.accepted = Math.min(1000000, entries.length);
    } catch (e) {
    }
    velmoFinishDiagnostics(diagnostics);
    collectedDivs = kept;
    retDivs = entries;
    return entries;
})();
