// Visibility rules shared by the scrollable element scan and its filter, and the
// post dialog of the social platforms whose hosts the engine fills in.
var velmoSocialDomains = [__QXV_SOCIAL_DOMAIN__, __QXV_SECOND_SOCIAL_DOMAIN__];

function velmoPageHost() {
    var host = String(location.hostname || '').toLowerCase();
    return host.charAt(host.length - 1) === '.' ? host.slice(0, -1) : host;
}

function velmoOnDomain(host, domain) {
    domain = String(domain || '').toLowerCase().replace(/\.$/, '');
    return domain !== '' && (host === domain || host.slice(-(domain.length + 1)) === '.' + domain);
}

function velmoOnSocialPlatform() {
    var host = velmoPageHost();
    return velmoOnDomain(host, velmoSocialDomains[0]) || velmoOnDomain(host, velmoSocialDomains[1]);
}

function velmoViewport() {
    var root = document.documentElement;
    var width = (root && root.clientWidth) || window.innerWidth || 0;
    var height = (root && root.clientHeight) || window.innerHeight || 0;
    return { width: width, height: height };
}

function velmoClips(value) {
    return /^(hidden|clip|auto|scroll|overlay)$/.test(String(value || ''));
}

function velmoIsScrollContainer(style) {
    return !!style && /^(auto|scroll|overlay)$/.test(style.overflowY);
}

function velmoBox(left, top, right, bottom) {
    return { left: left, top: top, right: right, bottom: bottom,
             width: Math.max(0, right - left), height: Math.max(0, bottom - top) };
}

function velmoIntersect(a, b) {
    return velmoBox(Math.max(a.left, b.left), Math.max(a.top, b.top), Math.min(a.right, b.right),
                    Math.min(a.bottom, b.bottom));
}

function velmoHasArea(box) {
    return !!box && box.width > 1 && box.height > 1;
}

// Five probes (the centre and the corners moved inwards) that must reach the
// element or one of its descendants.
function velmoHitTest(element, box) {
    var dx = Math.min(1, box.width / 4);
    var dy = Math.min(1, box.height / 4);
    var points = [[box.left + box.width / 2, box.top + box.height / 2], [box.left + dx, box.top + dy],
                  [box.right - dx, box.top + dy], [box.left + dx, box.bottom - dy], [box.right - dx, box.bottom - dy]];
    var doc = element.ownerDocument || document;
    for (var i = 0; i < points.length; i++) {
        var hit = doc.elementFromPoint(points[i][0], points[i][1]);
        if (hit && (hit === element || element.contains(hit)))
            return true;
    }
    return false;
}

// The element's box clipped by its ancestors and the viewport of its own
// window: { reason, depth, box, plain } with an empty reason when nothing on
// the way hides it.
function velmoVisibleBox(element) {
    var win = element.ownerDocument && element.ownerDocument.defaultView;
    if (!win)
        return { reason: 'no-viewport', depth: 0 };
    var root = element.ownerDocument.documentElement;
    var viewport = velmoBox(0, 0, (root && root.clientWidth) || win.innerWidth || 0,
                            (root && root.clientHeight) || win.innerHeight || 0);
    if (!viewport.width || !viewport.height)
        return { reason: 'no-viewport', depth: 0 };
    if (!element.isConnected)
        return { reason: 'disconnected', depth: 0 };
    var rect = element.getBoundingClientRect();
    var box = velmoBox(rect.left, rect.top, rect.right, rect.bottom);
    var plain = velmoIntersect(box, viewport);
    var style = win.getComputedStyle(element);
    var fixed = !!style && style.position === 'fixed';
    var depth = 0;
    for (var node = element; node && node.nodeType === 1; node = node.parentElement, depth++) {
        if (!node.isConnected)
            return { reason: 'disconnected', depth: depth };
        if (node.hidden || node.inert)
            return { reason: 'hidden', depth: depth };
        if (node.getAttribute('aria-hidden') === 'true')
            return { reason: 'aria-hidden', depth: depth };
        var nodeStyle = win.getComputedStyle(node);
        if (!nodeStyle)
            return { reason: 'hidden', depth: depth };
        if (nodeStyle.display === 'none')
            return { reason: 'display', depth: depth };
        if (nodeStyle.visibility === 'hidden' || nodeStyle.visibility === 'collapse')
            return { reason: 'visibility', depth: depth };
        if (parseFloat(nodeStyle.opacity) === 0)
            return { reason: 'opacity', depth: depth };
        if (node !== element && !fixed && node !== node.ownerDocument.body && node !== root) {
            var outer = node.getBoundingClientRect();
            var left = outer.left + node.clientLeft;
            var top = outer.top + node.clientTop;
            var client = velmoBox(left, top, left + node.clientWidth, top + node.clientHeight);
            if (velmoClips(nodeStyle.overflowX))
                box = velmoBox(Math.max(box.left, client.left), box.top, Math.min(box.right, client.right), box.bottom);
            if (velmoClips(nodeStyle.overflowY))
                box = velmoBox(box.left, Math.max(box.top, client.top), box.right, Math.min(box.bottom, client.bottom));
        }
    }
    return { reason: '', depth: depth, box: velmoIntersect(box, viewport), ancestors: box, plain: plain };
}

function velmoSeenBox(element) {
    var visible = velmoVisibleBox(element);
    if (visible.reason || !velmoHasArea(visible.box) || !velmoHitTest(element, visible.box))
        return null;
    return visible.box;
}

function velmoIsTextInput(element) {
    return element.isContentEditable || element.getAttribute('role') === 'textbox';
}

// The open post dialog of a social platform: { active, dialog, targets }.
function velmoFacebookModalContext(resolveTarget) {
    if (resolveTarget === undefined)
        resolveTarget = true;
    var inactive = { active: false, dialog: null, targets: [] };
    if (!velmoOnSocialPlatform())
        return inactive;
    var viewport = velmoViewport();
    if (!viewport.width || !viewport.height)
        return inactive;
    var found = document.querySelectorAll('dialog,[aria-modal="true"]');
    var candidates = [];
    for (var i = 0; i < found.length; i++) {
        var element = found[i];
        var role = String(element.getAttribute('role') || '').trim().toLowerCase().split(/\s+/)[0];
        var isDialog = element.tagName === 'DIALOG';
        var modal = element.getAttribute('aria-modal') === 'true' &&
                    (role === 'dialog' || role === 'alertdialog' || isDialog);
        if (!modal && isDialog) {
            try {
                modal = element.matches(':modal');
            } catch (e) {
                modal = false;
            }
        }
        if (!modal)
            continue;
        var box = velmoSeenBox(element);
        if (!box)
            continue;
        if (!resolveTarget)
            return { active: true, dialog: null, targets: [] };
        candidates.push({ element: element, box: box });
    }
    candidates = candidates.filter(function (candidate) {
        return !candidates.some(function (other) {
            return other !== candidate && candidate.element.contains(other.element);
        });
    });
    var selected = null;
    candidates.forEach(function (candidate) {
        if (selected) {
            var overlap = velmoIntersect(selected.box, candidate.box);
            if (overlap.width > 0 && overlap.height > 0) {
                var hit = document.elementFromPoint(overlap.left + overlap.width / 2, overlap.top + overlap.height / 2);
                if (hit && selected.element.contains(hit))
                    return;
            }
        }
        selected = candidate;
    });
    if (!selected)
        return inactive;
    var dialog = selected.element;
    var pool = [dialog].concat(Array.prototype.slice.call(dialog.querySelectorAll('div,ul,section')));
    var targets = [];
    pool.forEach(function (element, order) {
        if (velmoIsTextInput(element) || element.clientHeight <= 0 || !velmoIsScrollContainer(getComputedStyle(element)))
            return;
        var box = velmoSeenBox(element);
        if (box && box.width >= 80 && box.height >= 80)
            targets.push({ element: element, area: box.width * box.height, order: order });
    });
    targets.sort(function (a, b) { return a.area - b.area || a.order - b.order; });
    return { active: true, dialog: dialog,
             targets: targets.length ? targets.map(function (t) { return t.element; }) : [dialog] };
}

// The comment containers of a reel of the first social platform.
function velmoFacebookReelCommentTargets() {
    var targets = [];
    if (!velmoOnDomain(velmoPageHost(), velmoSocialDomains[0]) || !/^\/reels?\/\d+\/?$/.test(location.pathname))
        return targets;
    var articles = document.querySelectorAll('[role="article"]');
    for (var i = 0; i < articles.length; i++) {
        var links = articles[i].querySelectorAll('a[href]');
        var commented = false;
        for (var j = 0; j < links.length && !commented; j++) {
            try {
                commented = !!new URL(links[j].href, location.href).searchParams.get('comment_id');
            } catch (e) {
            }
        }
        if (!commented)
            continue;
        for (var node = articles[i].parentElement; node && node !== document.body; node = node.parentElement) {
            if (!velmoIsScrollContainer(getComputedStyle(node)))
                continue;
            if (targets.indexOf(node) < 0 && !velmoIsTextInput(node) && node.clientWidth >= 80 &&
                node.clientHeight >= 80 && !node.querySelector('video'))
                targets.push(node);
            break;
        }
    }
    return targets;
}

// Bounded diagnostics of a scan or filter run; a failure here never changes a result.
function velmoNumber(value, signed) {
    value = Number(value);
    if (!isFinite(value))
        return undefined;
    return Math.max(signed ? -10000000 : 0, Math.min(10000000, value));
}

function velmoDiagnostics(phase) {
    var diagnostics = { version: 1, phase: phase, counts: {}, rejected: {}, metrics: {}, samples: [], dropped: 0 };
    try {
        var scrolling = document.scrollingElement || document.documentElement;
        var root = document.documentElement;
        var metrics = { rootScrollHeight: velmoNumber(scrolling.scrollHeight, false),
                        rootClientHeight: velmoNumber(scrolling.clientHeight, false),
                        rootScrollTop: velmoNumber(scrolling.scrollTop, true),
                        viewportWidth: velmoNumber(root.clientWidth, false),
                        viewportHeight: velmoNumber(root.clientHeight, false),
                        innerViewportWidth: velmoNumber(window.innerWidth, false),
                        innerViewportHeight: velmoNumber(window.innerHeight, false) };
        Object.keys(metrics).forEach(function (key) {
            if (metrics[key] !== undefined)
                diagnostics.metrics[key] = metrics[key];
        });
    } catch (e) {
    }
    return diagnostics;
}

function velmoCount(diagnostics, key) {
    try {
        diagnostics.counts[key] = Math.min(1000000, (diagnostics.counts[key] || 0) + 1);
    } catch (e) {
    }
}

function velmoTagOf(element) {
    var tag = element && element.tagName ? String(element.tagName).toUpperCase() : '';
    return /^(DIV|UL|SECTION|IFRAME)$/.test(tag) ? tag : 'OTHER';
}

// Records a rejection (or "accepted") with a sample; `priority` orders the
// samples kept when eight are held.
function velmoNote(diagnostics, reason, element, extra, priority) {
    try {
        if (reason !== 'accepted')
            diagnostics.rejected[reason] = Math.min(1000000, (diagnostics.rejected[reason] || 0) + 1);
        var sample = { reason: reason, tag: velmoTagOf(element), priority: priority };
        Object.keys(extra || {}).forEach(function (key) {
            var signed = key === 'x' || key === 'y' || key === 'scrollTop' || key === 'index' ||
                         key === 'ancestorDepth' || key === 'frameDepth';
            var value = velmoNumber(extra[key], signed);
            if (value !== undefined)
                sample[key] = value;
        });
        var samples = diagnostics.samples;
        if (samples.length < 8) {
            samples.push(sample);
            return;
        }
        diagnostics.dropped = Math.min(1000000, diagnostics.dropped + 1);
        var rejections = samples.filter(function (s) { return s.priority === 2; }).length;
        var accepted = function (s) { return s.reason === 'accepted'; };
        if (diagnostics.phase === 'filter') {
            if (reason === 'accepted' && rejections > 2)
                samples[samples.findIndex(function (s) { return !accepted(s); })] = sample;
            else if (reason !== 'accepted' && rejections < 2 && samples.some(accepted))
                samples[samples.findIndex(accepted)] = sample;
            return;
        }
        var lowest = Math.min.apply(null, samples.map(function (s) { return s.priority; }));
        if (priority > lowest && !(reason === 'accepted' && lowest === 2 && rejections <= 2))
            samples[samples.findIndex(function (s) { return s.priority === lowest; })] = sample;
        else if (priority === 2 && rejections < 2 && samples.some(accepted))
            samples[samples.findIndex(accepted)] = sample;
    } catch (e) {
    }
}

function velmoFinishDiagnostics(diagnostics) {
    try {
        diagnostics.samples.forEach(function (sample) { delete sample.priority; });
    } catch (e) {
    }
    return diagnostics;
}
