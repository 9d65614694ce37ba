/*
 * Builds the script that plants the guard object in the page, and the string literals that go into
 * it. When created, the object records the page's address identity and, where it finds them, the
 * dialog's heading, its first post link and the active video; check compares the page with these
 * and skips those that were empty at the start. A click is made only after a passing check on a
 * visible control, and the page is checked again afterwards, so a change it causes shows in the
 * next status. Status hands over the buffered events and empties the buffer. Dispose sets a reason
 * like any failure, so a kept reference to the object refuses further clicks.
 */
#include "forensics/capture/AutoscrollGuard.h"

#include "core/services/ServiceSettings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The page object of a guarded run. `run` is the run id, `elementMode` whether
// the run scrolls `window.scrolledDiv` instead of the document. The object keeps
// the first reason that makes the page differ from its start and reports it with
// every status; its events go to a bounded buffer that each status hands over.
const char AutoscrollGuardBeginScript[] = R"JS((function (run, elementMode) {
    'use strict';
    var SOCIAL_DOMAIN = __QXV_SOCIAL_DOMAIN__;
    var VIDEO_DOMAIN = __QXV_VIDEO_DOMAIN__;
    var MAX_EVENTS = 512;
    var MAX_POST_LINKS = 200;
    var CLIPPING = /^(auto|scroll|overlay|hidden|clip)$/;

    try {
        if (window.__qxvAutoscrollGuard)
            window.__qxvAutoscrollGuard.dispose();
    } catch (e) {
    }

    var root = elementMode ? window.scrolledDiv : document.documentElement;
    var reason = '';
    var clicks = 0;
    var lastClick = null;
    var started = Date.now();
    var buffer = [];
    var dropped = 0;

    function onDomain(host, domain) {
        return host === domain || host.slice(-(domain.length + 1)) === '.' + domain;
    }
    var host = String(location.hostname || '').toLowerCase();
    var facebook = onDomain(host, SOCIAL_DOMAIN);
    var youtube = onDomain(host, VIDEO_DOMAIN);

    function identityOf(href) {
        var url;
        try {
            url = new URL(href, location.href);
        } catch (e) {
            return '';
        }
        var urlHost = url.hostname.toLowerCase();
        if (onDomain(urlHost, VIDEO_DOMAIN)) {
            var video = /^\/(?:shorts|live|embed)\/([^/]+)/.exec(url.pathname);
            var videoId = video ? video[1] : url.searchParams.get('v');
            if (videoId)
                return 'youtube:' + videoId;
        } else if (onDomain(urlHost, SOCIAL_DOMAIN)) {
            var post = /\/(?:posts|permalink|videos|reel)\/([^/?]+)/.exec(url.pathname);
            var postId = post ? post[1] : (url.searchParams.get('story_fbid') || url.searchParams.get('fbid'));
            if (postId)
                return 'facebook:' + postId;
        }
        return url.origin + url.pathname + url.search;
    }

    function hiddenByStyle(element, view) {
        var style = (view || window).getComputedStyle(element);
        return !style || style.display === 'none' || style.visibility === 'hidden' ||
            style.visibility === 'collapse' || style.opacity === '0';
    }

    function visible(node) {
        if (!node || !node.isConnected || !node.getClientRects || node.getClientRects().length === 0)
            return false;
        for (var element = node; element && element.nodeType === 1; element = element.parentElement) {
            if (element.hasAttribute('hidden') || hiddenByStyle(element, element.ownerDocument.defaultView))
                return false;
        }
        return true;
    }

    var dialog = null;
    if (facebook) {
        dialog = root && root.closest ? root.closest('[role="dialog"]') : null;
        if (!dialog && !elementMode) {
            var shown = Array.prototype.filter.call(document.querySelectorAll('[role="dialog"]'), visible);
            if (shown.length === 1)
                dialog = shown[0];
        }
    }

    function headingOf() {
        if (!dialog)
            return '';
        var heading = dialog.querySelector('[role="heading"],h1,h2');
        return heading ? String(heading.textContent || '').replace(/\s+/g, ' ').trim() : '';
    }

    function postLinkOf() {
        if (!dialog)
            return '';
        var links = dialog.querySelectorAll('a[href]');
        for (var i = 0; i < links.length && i < MAX_POST_LINKS; i++) {
            var identity = identityOf(links[i].getAttribute('href'));
            if (identity.indexOf('facebook:') === 0)
                return identity;
        }
        return '';
    }

    function videoIdentityOf() {
        if (!youtube)
            return '';
        var ids = [];
        var players = document.querySelectorAll('ytd-reel-video-renderer[is-active],ytd-watch-flexy[video-id]');
        for (var i = 0; i < players.length; i++) {
            var player = players[i];
            if (!visible(player) || player.getAttribute('is-active') === 'false')
                continue;
            var id = player.getAttribute('video-id');
            if (id && ids.indexOf(id) < 0)
                ids.push(id);
        }
        return ids.join('|');
    }

    var initialIdentity = identityOf(location.href);
    var initialHeading = headingOf();
    var initialPostLink = postLinkOf();
    var initialVideo = videoIdentityOf();

    function log(event, fields) {
        var entry = { run: run, event: event, sequence: clicks, elapsedMs: Date.now() - started };
        if (fields) {
            for (var key in fields) {
                if (Object.prototype.hasOwnProperty.call(fields, key))
                    entry[key] = fields[key];
            }
        }
        if (buffer.length < MAX_EVENTS)
            buffer.push(entry);
        else
            dropped++;
        try {
            console.info('qxv-autoscroll ' + JSON.stringify(entry));
        } catch (e) {
        }
    }

    function stopWith(why) {
        if (!reason) {
            reason = why;
            log('stopped', { reason: why, lastClick: lastClick });
        }
        return false;
    }

    function check() {
        if (reason)
            return false;
        if (!root || !root.isConnected)
            return stopWith('selected-region-detached');
        if (elementMode && !visible(root))
            return stopWith('selected-region-hidden');
        if (identityOf(location.href) !== initialIdentity)
            return stopWith('target-url-changed');
        if (dialog && (!visible(dialog) || (elementMode && !dialog.contains(root))))
            return stopWith('post-dialog-lost');
        if (initialHeading && headingOf() !== initialHeading)
            return stopWith('post-heading-changed');
        if (initialPostLink && postLinkOf() !== initialPostLink)
            return stopWith('post-identity-changed');
        if (initialVideo && videoIdentityOf() !== initialVideo)
            return stopWith('video-identity-changed');
        return true;
    }

    function clip(box, left, top, right, bottom, onX, onY) {
        if (onX) {
            box.left = Math.max(box.left, left);
            box.right = Math.min(box.right, right);
        }
        if (onY) {
            box.top = Math.max(box.top, top);
            box.bottom = Math.min(box.bottom, bottom);
        }
    }

    function clientBox(element) {
        var bounds = element.getBoundingClientRect();
        var scaleX = element.offsetWidth ? bounds.width / element.offsetWidth : 1;
        var scaleY = element.offsetHeight ? bounds.height / element.offsetHeight : 1;
        var left = bounds.left + element.clientLeft * scaleX;
        var top = bounds.top + element.clientTop * scaleY;
        return { left: left, top: top, right: left + element.clientWidth * scaleX,
                 bottom: top + element.clientHeight * scaleY, scaleX: scaleX, scaleY: scaleY };
    }

    function geometryOf() {
        if (!elementMode)
            return null;
        try {
            var node = root;
            var bounds = node.getBoundingClientRect();
            var box = { left: bounds.left, top: bounds.top, right: bounds.right, bottom: bounds.bottom };
            var doc = node.ownerDocument;
            for (;;) {
                var view = doc.defaultView;
                var fixed = view.getComputedStyle(node).position === 'fixed';
                for (var element = node; element && element.nodeType === 1; element = element.parentElement) {
                    var style = view.getComputedStyle(element);
                    if (element.hasAttribute('hidden') || style.display === 'none' || style.visibility === 'hidden' ||
                        style.visibility === 'collapse' || parseFloat(style.opacity) === 0)
                        return null;
                    if (element === node || fixed || element === doc.body || element === doc.documentElement)
                        continue;
                    var onX = CLIPPING.test(style.overflowX);
                    var onY = CLIPPING.test(style.overflowY);
                    if (onX || onY) {
                        var inner = clientBox(element);
                        clip(box, inner.left, inner.top, inner.right, inner.bottom, onX, onY);
                    }
                }
                clip(box, 0, 0, view.innerWidth, view.innerHeight, true, true);
                if (box.right <= box.left || box.bottom <= box.top)
                    return null;
                if (doc === document)
                    break;
                var frame = view.frameElement;
                if (!frame || !frame.isConnected)
                    return null;
                var frameBox = clientBox(frame);
                box = { left: frameBox.left + box.left * frameBox.scaleX, top: frameBox.top + box.top * frameBox.scaleY,
                        right: frameBox.left + box.right * frameBox.scaleX,
                        bottom: frameBox.top + box.bottom * frameBox.scaleY };
                clip(box, frameBox.left, frameBox.top, frameBox.right, frameBox.bottom, true, true);
                node = frame;
                doc = frame.ownerDocument;
            }
            return { x: box.left, y: box.top, width: box.right - box.left, height: box.bottom - box.top,
                     viewportWidth: window.innerWidth, viewportHeight: window.innerHeight };
        } catch (e) {
            return null;
        }
    }

    var guard = {
        check: check,
        click: function (control, phase, action) {
            if (!check() || !visible(control))
                return false;
            clicks++;
            lastClick = { sequence: clicks, elapsedMs: Date.now() - started,
                          phase: String(phase === undefined ? '' : phase).slice(0, 32),
                          action: String(action === undefined ? '' : action).slice(0, 48),
                          tag: String(control.tagName || '').toLowerCase().slice(0, 32) };
            log('click', lastClick);
            control.click();
            check();
            return true;
        },
        status: function () {
            check();
            var events = buffer;
            buffer = [];
            return { run: run, ok: !reason, reason: reason, geometry: reason ? null : geometryOf(),
                     lastClick: lastClick, events: events, dropped: dropped };
        },
        dispose: function () {
            stopWith('disposed');
        }
    };

    window.__qxvAutoscrollGuard = guard;
    window.velmoCaptureMode = elementMode ? 'element' : 'page';
    window.velmoExpanderRoot = elementMode ? root : null;
    log('begin', { mode: elementMode ? 'element' : 'page',
                   domIdentity: !!(initialHeading || initialPostLink || initialVideo) });
    return guard.status();
})(%1, %2);)JS";

} // namespace

// Used for values that are pasted into script source, such as the run id and the two domains.
// Quotes, backslashes and control characters come out escaped, so the text cannot end its literal
// early and stays one JavaScript string whatever it holds. The result brings its own quotes, so
// the script has to use it bare: the placeholders stand in the source without quotes around them,
// and adding some there would break the script. The array is needed because a QJsonDocument holds
// an array or an object at its top level, not a single string.
QString AutoscrollGuardScript::stringLiteral(const QString& text)
{
    // The one element of a compact JSON array, brackets removed.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts one byte from each end. The text a"b gives the 8 bytes ["a\"b"], and the 6 bytes from
    // index 1 are "a\"b" with its quotes. An empty text gives [""], of which the 2 quotes remain.
    // Cutting bytes before decoding does not split a character, since both brackets are single
    // bytes in UTF-8. This depends on the compact format, which adds no spaces or line end; the
    // indented one would leave white space and a bracket in the result.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The domains decide which identity rules the page applies. A host matches when it equals the
// domain or ends in a dot and the domain: with youtube.com, m.youtube.com matches and
// notyoutube.com does not. On the video domain /watch?v=abc and /shorts/abc both become
// youtube:abc, so moving between them is no address change. Addresses without a known id are
// compared by origin, path and query, which leaves the fragment out, so a jump to an anchor does
// not stop the run. Host names are lower-cased in the page, so a domain with capitals would match
// nothing.
QString AutoscrollGuardScript::Begin()
{
    // The platforms' domains, lower-cased, as the page compares host names.
    const QString video = ServiceSettings::value(VideoDomainSetting).toLower();
    // Only the named placeholders are filled here; %1 and %2 stay for the caller, so the result is
    // not yet a runnable script. Its value once run is the object's first status, with the same
    // shape as a later poll, which lets accept check both alike. In element mode that status also
    // carries the visible part of the element in coordinates of the top window, clipped by its
    // scrolling ancestors and carried outwards through frames: a left edge of 40 in a frame whose
    // content starts at 100 and is scaled by 0.5 becomes 100 + 40 * 0.5 = 120. Geometry is null
    // when nothing remains visible.
    return QString::fromLatin1(AutoscrollGuardBeginScript)
        .replace(QLatin1String("__QXV_SOCIAL_DOMAIN__"),
                 stringLiteral(ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower()))
        .replace(QLatin1String("__QXV_VIDEO_DOMAIN__"),
                 stringLiteral(video.isEmpty() ? QString::fromLatin1(VideoDomainDefault) : video));
}
