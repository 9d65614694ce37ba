/*
 * Consent reactor: recognises a consent dialog of the rule package in one
 * frame and, when told to, clicks its one accept-all or reject-all control.
 *
 * Runs inside the function body that the browser assembles (Tools, Matcher
 * and Detector come first; `config` is declared by the creation wrapper) in
 * an isolated script world. The reactor object is kept by the caller as
 * globalThis[config.key]; status(), run() and stop() return copies of
 * {phase, rule, clicks, reason, matchErrors}. A click is reported at once as
 * the console line "QXV-CONSENT:" + config.token + ":" + JSON detail.
 *
 * Choices made here where the page protocol leaves room:
 * - Rules are compiled in ascending UTF-16 order of their names (the order
 *   the package's JSON writer gives them), sorted here explicitly because a
 *   JavaScript object lists integer-like names first.
 * - Scan times use Date.now(), so the first status call always scans.
 * - An "accept" or "reject" member of an override that is null counts as
 *   absent; any other non-string value is not a structural selector.
 * - A rule whose "detectors" is not a list is skipped like one without it.
 * - run() starts the handling at once: the click (and its console report)
 *   happen before run() returns, so its answer may already show clicks 1.
 * - A thrown value that is not an Error becomes its text as the reason.
 * - An element with the no-detect marker class passes a displayFilter of
 *   false and fails one of true, whatever its height.
 * - Ancestors are walked out of a child frame only where the frame element is
 *   reachable (same origin); a cross-origin frame ends the walk.
 * - "label" is cut to 160 UTF-16 code units; "frameUrl" is location.href of
 *   the frame that clicked.
 */

function createConsentReactor(config, definitions, directButtons) {
    const CONTROLS = "button, input[type=button], input[type=submit], [role=button]";
    const WHITE_SPACE = /[\u0009-\u000d\u0020\u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+/g;
    const TEXT_OR_POSITION = new RegExp(
        ":(?:contains|has-text|text(?:-is|-matches)?|nth-child|nth-last-child|nth-of-type|nth-last-of-type|" +
            "first-child|last-child|first-of-type|last-of-type)\\b|" +
            "\\[[\\t\\n\\v\\f\\r ]*(?:aria-label(?:ledby)?|title|alt|value|data-(?:label|text|title))\\b|" +
            "^[\\t\\n\\v\\f\\r ]*(?:text|xpath)[\\t\\n\\v\\f\\r ]*=",
        "i"
    );
    const MAX_STEPS = 2000;
    const MAX_MATCH_ERRORS = 8;
    const WATCHED_ATTRIBUTES = ["class", "style", "hidden", "aria-hidden", "open"];

    const state = { phase: "searching", rule: "", clicks: 0, reason: "", matchErrors: [] };
    const choice = config.action === 1 ? "accept" : config.action === 2 ? "reject" : "";
    const opposite = choice === "accept" ? "reject" : choice === "reject" ? "accept" : "";
    const sleeps = new Map();
    const excluded = new Set();
    let observers = [];
    let scanTimer = null;
    let deadlineTimer = null;
    let closed = false;
    let selected = null;
    let steps = 0;
    let lastScan = 0;

    const own = (object, name) =>
        object !== null && typeof object === "object" && Object.prototype.hasOwnProperty.call(object, name);
    const fail = (reason) => new Error(reason);
    const copy = () => ({
        phase: state.phase,
        rule: state.rule,
        clicks: state.clicks,
        reason: state.reason,
        matchErrors: state.matchErrors.slice(),
    });

    // Compiling builds every matcher: an unknown matcher type fails the creation.
    const rules = [];
    const names = definitions && typeof definitions === "object" ? Object.keys(definitions) : [];
    names.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    for (const name of names) {
        const rule = definitions[name];
        if (name === "$schema" || !own(rule, "detectors") || !Array.isArray(rule.detectors)) {
            continue;
        }
        const detectors = rule.detectors.map((detector) => ({ config: detector || {}, detector: new Detector(detector) }));
        rules.push({ name: name, detectors: detectors });
    }

    const overrides = own(directButtons, "rules") && typeof directButtons.rules === "object" ? directButtons.rules : {};
    const overrideOf = (name) => (own(overrides, name) && typeof overrides[name] === "object" && overrides[name] ? overrides[name] : {});
    const present = (value) => value !== undefined && value !== null;

    function supported(name) {
        const override = overrideOf(name);
        if (!choice) {
            return false;
        }
        if (present(override[choice])) {
            return true;
        }
        const fallback = override.textFallback;
        return own(fallback, choice) && Array.isArray(fallback[choice]);
    }

    // Visibility and the "enabled" test of a control.
    function windowOf(node) {
        return (node.ownerDocument && node.ownerDocument.defaultView) || window;
    }

    function visible(element) {
        if (!element || element.nodeType !== 1 || !element.isConnected) {
            return false;
        }
        if (element.getClientRects().length === 0) {
            return false;
        }
        const style = windowOf(element).getComputedStyle(element);
        if (style.visibility === "hidden" || style.display === "none" || parseFloat(style.opacity) === 0) {
            return false;
        }
        if (typeof element.checkVisibility === "function") {
            return element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
        }
        return true;
    }

    function parentAcross(node) {
        if (node.parentElement) {
            return node.parentElement;
        }
        const parent = node.parentNode;
        if (parent && parent.host) {
            return parent.host;
        }
        if (parent && parent.nodeType === 9) {
            try {
                return (parent.defaultView && parent.defaultView.frameElement) || null;
            } catch (e) {
                return null;
            }
        }
        return null;
    }

    function enabled(element) {
        if (!visible(element)) {
            return false;
        }
        for (let node = element; node; node = parentAcross(node)) {
            if (node.hidden === true || node.disabled === true) {
                return false;
            }
            if (typeof node.matches === "function" && node.matches(":disabled, [inert], [hidden]")) {
                return false;
            }
            if (node.getAttribute("aria-disabled") === "true" || node.getAttribute("aria-hidden") === "true") {
                return false;
            }
            const style = windowOf(node).getComputedStyle(node);
            if (
                style.display === "none" ||
                style.visibility === "hidden" ||
                style.visibility === "collapse" ||
                parseFloat(style.opacity) === 0
            ) {
                return false;
            }
        }
        return true;
    }

    // Recognition.
    function visibilityMatchers(detector) {
        const list = detector.showingMatcher == null ? [] : Array.isArray(detector.showingMatcher) ? detector.showingMatcher : [detector.showingMatcher];
        return list.filter(
            (matcher) =>
                matcher != null &&
                matcher.type === "css" &&
                matcher.target != null &&
                typeof matcher.target === "object" &&
                matcher.target.displayFilter !== false
        );
    }

    function detectorShown(entry) {
        if (!entry.detector.detect() || !entry.detector.isShowing()) {
            return false;
        }
        const matchers = visibilityMatchers(entry.config);
        if (matchers.length === 0) {
            return true;
        }
        return matchers.some((matcher) => {
            Tools.setBase(null);
            return Tools.find(matcher, true).some((result) => result.target && visible(result.target));
        });
    }

    function shown(rule) {
        return rule.detectors.some((entry) => {
            Tools.setBase(null);
            return detectorShown(entry);
        });
    }

    function disconnect() {
        for (const observer of observers) {
            observer.disconnect();
        }
        observers = [];
        document.removeEventListener("DOMContentLoaded", scheduleScan);
        if (scanTimer !== null) {
            clearTimeout(scanTimer);
            scanTimer = null;
        }
    }

    function select(rule) {
        selected = rule;
        state.rule = rule.name;
        state.phase = "candidate";
        disconnect();
    }

    function scan() {
        if (closed || state.phase !== "searching") {
            return;
        }
        lastScan = Date.now();
        let unsupported = null;
        for (const rule of rules) {
            if (excluded.has(rule.name)) {
                continue;
            }
            Tools.setBase(null);
            let isShown;
            try {
                isShown = shown(rule);
            } catch (error) {
                excluded.add(rule.name);
                if (state.matchErrors.length < MAX_MATCH_ERRORS) {
                    state.matchErrors.push(rule.name + ": " + (error && error.message !== undefined ? error.message : String(error)));
                }
                continue;
            } finally {
                Tools.setBase(null);
            }
            if (!isShown) {
                continue;
            }
            if (!supported(rule.name)) {
                unsupported = unsupported || rule;
                continue;
            }
            select(rule);
            return;
        }
        if (unsupported) {
            select(unsupported);
        }
    }

    function scheduleScan() {
        if (closed || state.phase !== "searching" || scanTimer !== null) {
            return;
        }
        scanTimer = setTimeout(() => {
            scanTimer = null;
            scan();
        }, 150);
    }

    // Handling.
    function normalise(text) {
        return String(text).normalize("NFC").replace(WHITE_SPACE, " ").replace(/^ +| +$/g, "");
    }

    function structural(selector) {
        if (typeof selector !== "string" || selector.trim() === "") {
            return false;
        }
        if (selector.indexOf("\\") !== -1 || selector.indexOf("/*") !== -1) {
            return false;
        }
        for (let i = 0; i < selector.length; ++i) {
            const code = selector.charCodeAt(i);
            if (code < 0x20 || code === 0x7f) {
                return false;
            }
        }
        return !TEXT_OR_POSITION.test(selector);
    }

    // The override's text labels per choice, or null without any.
    function textLabels(override) {
        if (!own(override, "textFallback") || override.textFallback === undefined) {
            return null;
        }
        const fallback = override.textFallback;
        if (fallback === null || typeof fallback !== "object" || Array.isArray(fallback)) {
            throw fail("invalid-text-fallback");
        }
        const keys = Object.keys(fallback);
        if (keys.length === 0) {
            throw fail("invalid-text-fallback");
        }
        const labels = {};
        for (const key of keys) {
            const list = fallback[key];
            if ((key !== "accept" && key !== "reject") || !Array.isArray(list) || list.length < 1 || list.length > 256) {
                throw fail("invalid-text-fallback");
            }
            const seen = new Set();
            for (const entry of list) {
                if (typeof entry !== "string") {
                    throw fail("invalid-text-fallback");
                }
                const label = normalise(entry);
                const length = Array.from(label).length;
                if (length < 1 || length > 256 || seen.has(label)) {
                    throw fail("invalid-text-fallback");
                }
                seen.add(label);
            }
            labels[key] = seen;
        }
        if (labels.accept && labels.reject) {
            for (const label of labels.accept) {
                if (labels.reject.has(label)) {
                    throw fail("invalid-text-fallback");
                }
            }
        }
        return labels;
    }

    function isAnchor(element) {
        return element.localName === "a";
    }

    function safeFragmentLink(anchor) {
        if (!isAnchor(anchor) || anchor.hasAttribute("download")) {
            return false;
        }
        const href = anchor.getAttribute("href");
        const documentOf = anchor.ownerDocument;
        if (!href || !documentOf || !documentOf.location || !documentOf.baseURI) {
            return false;
        }
        let target = anchor.getAttribute("target") || "";
        if (!target) {
            const base = documentOf.querySelector("base[target]");
            target = base ? base.getAttribute("target") || "" : "";
        }
        if (target !== "" && target.toLowerCase() !== "_self") {
            return false;
        }
        let resolved;
        let current;
        try {
            resolved = new URL(href, documentOf.baseURI);
            current = new URL(documentOf.location.href);
        } catch (e) {
            return false;
        }
        return (
            (resolved.protocol === "http:" || resolved.protocol === "https:") &&
            resolved.origin === current.origin &&
            resolved.pathname === current.pathname &&
            resolved.search === current.search &&
            resolved.hash.length > 1 &&
            resolved.username === "" &&
            resolved.password === ""
        );
    }

    // The labels a control shows: [attribute, normalised text] pairs.
    function observedLabels(element) {
        const labels = [];
        const isInput = element.localName === "input";
        const text = isInput ? element.value : element.innerText;
        labels.push([isInput ? "value" : "innerText", normalise(text == null ? "" : text)]);
        const aria = element.getAttribute("aria-label");
        if (aria !== null) {
            labels.push(["aria-label", normalise(aria)]);
        }
        return labels;
    }

    // Elements matching `selector` in a root, its subtree and every open shadow root below.
    function searchTree(node, selector, into) {
        for (const element of node.querySelectorAll(selector)) {
            into.add(element);
        }
        for (const element of node.querySelectorAll("*")) {
            if (element.shadowRoot) {
                searchTree(element.shadowRoot, selector, into);
            }
        }
    }

    function collect(roots, selector) {
        const found = new Set();
        if (!selector) {
            return found;
        }
        for (const root of roots) {
            if (root.shadowRoot) {
                searchTree(root.shadowRoot, selector, found);
            } else {
                if (root.matches(selector)) {
                    found.add(root);
                }
                searchTree(root, selector, found);
            }
        }
        return found;
    }

    function rootsOf(rule, override) {
        const roots = new Set();
        for (const entry of rule.detectors) {
            Tools.setBase(null);
            if (!entry.detector.detect() || !entry.detector.isShowing()) {
                continue;
            }
            let scopes;
            if (present(override.scope)) {
                scopes = [{ target: override.scope }];
            } else {
                const list = entry.config.showingMatcher == null ? [] : Array.isArray(entry.config.showingMatcher) ? entry.config.showingMatcher : [entry.config.showingMatcher];
                scopes = list.filter((matcher) => matcher != null && matcher.type === "css" && matcher.target != null);
            }
            for (const scope of scopes) {
                Tools.setBase(null);
                for (const result of Tools.find(scope, true)) {
                    const element = result.target;
                    if (!element || !visible(element)) {
                        continue;
                    }
                    if (element.localName === "html" || element.localName === "body") {
                        continue;
                    }
                    roots.add(element);
                }
            }
        }
        Tools.setBase(null);
        return Array.from(roots);
    }

    function directControl(rule) {
        if (!choice) {
            throw fail("invalid-consent-action");
        }
        const override = overrideOf(rule.name);
        const known = override[choice];
        const other = override[opposite];
        const labels = textLabels(override);
        const unsupported = "unsupported-direct-" + choice + "-all-selector";
        if ((present(known) && !structural(known)) || (present(other) && !structural(other))) {
            throw fail(unsupported);
        }
        if (!present(known) && !(labels && labels[choice])) {
            throw fail(unsupported);
        }

        const roots = rootsOf(rule, override);
        const knownSet = collect(roots, present(known) ? known : "");
        const otherSet = collect(roots, present(other) ? other : "");
        const controls = collect(roots, CONTROLS);
        for (const element of knownSet) {
            if (otherSet.has(element)) {
                throw fail("overlapping-direct-" + choice + "-all-selector");
            }
        }

        const ambiguous = "ambiguous-direct-" + choice + "-all-button";
        const explicit = Array.from(knownSet).filter(
            (element) => enabled(element) && (isAnchor(element) ? safeFragmentLink(element) : element.matches(CONTROLS))
        );
        if (explicit.length > 1) {
            throw fail(ambiguous);
        }
        if (explicit.length === 1) {
            return { element: explicit[0], match: "explicit-selector", matchedAttribute: "selector", matchedText: known, selector: known };
        }

        if (labels && labels[choice]) {
            const mine = labels[choice];
            const theirs = labels[opposite] || new Set();
            const candidates = [];
            for (const element of controls) {
                if (isAnchor(element) || otherSet.has(element) || !enabled(element)) {
                    continue;
                }
                const observed = observedLabels(element);
                if (observed.some(([, text]) => theirs.has(text))) {
                    continue;
                }
                const hit = observed.find(([, text]) => mine.has(text));
                if (hit) {
                    candidates.push({ element: element, match: "exact-text-fallback", matchedAttribute: hit[0], matchedText: hit[1], selector: CONTROLS });
                }
            }
            if (candidates.length > 1) {
                throw fail(ambiguous);
            }
            if (candidates.length === 1) {
                return candidates[0];
            }
        }
        throw fail("direct-" + choice + "-all-button-not-found");
    }

    function step() {
        if (closed) {
            throw fail("cancelled");
        }
        steps += 1;
        if (steps > MAX_STEPS) {
            throw fail("action-step-limit");
        }
    }

    function sleep(ms) {
        step();
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                sleeps.delete(timer);
                resolve();
            }, ms);
            sleeps.set(timer, reject);
        });
    }

    function opensNewTab(element) {
        const blank = (value) => typeof value === "string" && value.toLowerCase() === "_blank";
        for (let node = element; node; node = parentAcross(node)) {
            if (isAnchor(node) && blank(node.getAttribute("target"))) {
                return true;
            }
        }
        if (blank(element.getAttribute("formtarget"))) {
            return true;
        }
        const form = element.form;
        return !!(form && blank(form.getAttribute("target")));
    }

    async function click(control) {
        const element = control.element;
        if (!enabled(element)) {
            throw fail("direct-button-unavailable");
        }
        if (opensNewTab(element)) {
            throw fail("new-tab-action-not-supported");
        }
        if (state.clicks > 0) {
            throw fail("direct-click-limit");
        }
        const firstLabel = observedLabels(element).map(([, text]) => text).find((text) => text !== "") || "";
        const detail = {
            rule: selected.name,
            action: config.action === 1 ? "accept-all" : "reject-all",
            selector: control.selector,
            frameUrl: String(location.href),
            mode: "direct",
            match: control.match,
            label: firstLabel.slice(0, 160),
            matchedAttribute: control.matchedAttribute,
            matchedText: control.matchedText,
        };
        if (isAnchor(element)) {
            const override = overrideOf(selected.name);
            const other = override[opposite];
            const stillKnown = control.match === "explicit-selector" && element.matches(override[choice]);
            const matchesOther = present(other) && element.matches(other);
            if (!stillKnown || matchesOther || !safeFragmentLink(element)) {
                throw fail("unsafe-fragment-anchor");
            }
        }
        step();
        element.click();
        state.clicks += 1;
        detail.sequence = state.clicks;
        console.info("QXV-CONSENT:" + config.token + ":" + JSON.stringify(detail));
        await sleep(100);
    }

    async function handle() {
        Tools.setBase(null);
        if (!shown(selected)) {
            throw fail("dialog-changed-before-action");
        }
        await click(directControl(selected));
        if (state.clicks === 0) {
            throw fail("no-visible-control-clicked");
        }
        Tools.setBase(null);
        while (shown(selected)) {
            await sleep(100);
            Tools.setBase(null);
        }
        await sleep(250);
        Tools.setBase(null);
        if (shown(selected)) {
            throw fail("dialog-still-visible");
        }
        stop("dialog-closed", "handled");
    }

    // The reactor's three calls.
    function stop(reason, phase = "stopped") {
        if (closed) {
            return copy();
        }
        closed = true;
        disconnect();
        if (deadlineTimer !== null) {
            clearTimeout(deadlineTimer);
            deadlineTimer = null;
        }
        for (const [timer, reject] of sleeps) {
            clearTimeout(timer);
            reject(fail("cancelled"));
        }
        sleeps.clear();
        Tools.setBase(null);
        state.phase = String(phase);
        state.reason = reason === undefined || reason === null ? "" : String(reason);
        return copy();
    }

    function status() {
        if (!closed && state.phase === "searching" && Date.now() - lastScan >= 500) {
            scan();
        }
        return copy();
    }

    function run() {
        if (closed || state.phase !== "candidate") {
            return copy();
        }
        disconnect();
        if (deadlineTimer !== null) {
            clearTimeout(deadlineTimer);
        }
        state.phase = "handling";
        deadlineTimer = setTimeout(() => {
            deadlineTimer = null;
            stop("handling-timeout", "failed");
        }, Number(config.handlingMs));
        handle().catch((error) => {
            if (!closed) {
                stop(error && error.message !== undefined ? error.message : String(error), "failed");
            }
        });
        return copy();
    }

    // Start-up: search deadline, watchers, first scan through status().
    deadlineTimer = setTimeout(() => {
        deadlineTimer = null;
        stop("no-recognized-dialog", "timeout");
    }, Number(config.searchMs));
    if (document.documentElement) {
        const observer = new MutationObserver(scheduleScan);
        observer.observe(document.documentElement, {
            childList: true,
            subtree: true,
            attributes: true,
            attributeFilter: WATCHED_ATTRIBUTES,
        });
        observers.push(observer);
    }
    document.addEventListener("DOMContentLoaded", scheduleScan);
    scheduleScan();

    return { status: status, stop: stop, run: run };
}
