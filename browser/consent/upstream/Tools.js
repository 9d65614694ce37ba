/*
 * Element finding for consent detector rules.
 *
 * Written as an ES module; the browser strips the import and export keywords
 * and runs it, with Matcher.js and Detector.js, inside one function body in an
 * isolated script world. `ConsentEngine` and `chrome` are provided there.
 */

export default class Tools {
    static base = null;

    // Sets the single shared search root; null searches the whole document.
    static setBase(base) {
        Tools.base = base;
    }

    // The shadow root to search in place of an element: a closed one only when
    // the host offers a way to open it, an open one otherwise.
    static shadowRootOf(element) {
        if (!element) {
            return null;
        }
        if (typeof chrome !== "undefined" && chrome && chrome.dom && typeof chrome.dom.openOrClosedShadowRoot === "function") {
            return chrome.dom.openOrClosedShadowRoot(element);
        }
        return element.shadowRoot || null;
    }

    static collapseSpaces(text) {
        return text.replace(/\s{2,}/g, " ");
    }

    static inChildFrame() {
        try {
            return window.location !== window.parent.location;
        } catch (e) {
            return true;
        }
    }

    // Candidate elements for one set of finding options.
    static findElement(options, parent = null, multiple = false) {
        options = options || {};
        const selector = typeof options.selector === "string" ? options.selector : String(options.selector);
        let candidates = [];

        if (selector.trim() === ":scope") {
            const only = parent || Tools.base || document;
            candidates = only ? [only] : [];
        } else {
            let root = parent || Tools.base || document;
            const shadow = root instanceof Element ? Tools.shadowRootOf(root) : null;
            if (shadow) {
                root = shadow;
            }
            candidates = Array.from(root.querySelectorAll(selector));
        }

        if (options.textFilter != null) {
            const filters = Array.isArray(options.textFilter) ? options.textFilter : null;
            candidates = candidates.filter((element) => {
                const text = Tools.collapseSpaces(String(element.textContent || "").toLowerCase());
                if (filters) {
                    return filters.some((filter) => text.indexOf(Tools.collapseSpaces(String(filter).toLowerCase())) !== -1);
                }
                return text.indexOf(String(options.textFilter).toLowerCase()) !== -1;
            });
        }

        if (Array.isArray(options.styleFilters)) {
            candidates = candidates.filter((element) => {
                const view = (element.ownerDocument && element.ownerDocument.defaultView) || window;
                const style = element instanceof Element ? view.getComputedStyle(element) : null;
                return options.styleFilters.every((filter) => {
                    const value = style ? style[filter.option] : undefined;
                    const same = value === filter.value;
                    return filter.negated ? !same : same;
                });
            });
        }

        if (options.displayFilter != null) {
            candidates = candidates.filter((element) => {
                if (element instanceof Element && element.matches(".ConsentOMatic-CMP-NoDetect")) {
                    return options.displayFilter === false;
                }
                const height = element.offsetHeight || 0;
                return options.displayFilter ? height !== 0 : height === 0;
            });
        }

        if (options.iframeFilter != null) {
            const inFrame = Tools.inChildFrame();
            candidates = candidates.filter(() => (options.iframeFilter ? inFrame : !inFrame));
        }

        if (options.childFilter != null) {
            candidates = candidates.filter((element) => {
                const previous = Tools.base;
                Tools.setBase(element);
                let found;
                try {
                    found = Tools.find(options.childFilter);
                } finally {
                    Tools.setBase(previous);
                }
                const hasTarget = !!(found && found.target);
                return options.childFilterNegated ? !hasTarget : hasTarget;
            });
        }

        if (multiple) {
            return candidates;
        }
        return candidates.length > 0 ? candidates[0] : null;
    }

    // Results {parent, target} for options with "target" and optional "parent".
    static find(options, multiple = false) {
        const results = [];
        if (options.parent != null) {
            if (multiple) {
                for (const parent of Tools.findElement(options.parent, null, true)) {
                    for (const target of Tools.findElement(options.target, parent, true)) {
                        results.push({ parent: parent, target: target });
                    }
                }
                return results;
            }
            const parent = Tools.findElement(options.parent, null, false);
            if (parent != null) {
                results.push({ parent: parent, target: Tools.findElement(options.target, parent, false) });
            }
        } else if (multiple) {
            for (const target of Tools.findElement(options.target, null, true)) {
                results.push({ parent: null, target: target });
            }
        } else {
            const target = Tools.findElement(options.target, null, false);
            if (target != null) {
                results.push({ parent: null, target: target });
            }
        }

        if (results.length === 0) {
            results.push({ parent: null, target: null });
        }
        if (multiple) {
            return results;
        }
        if (results.length !== 1) {
            console.warn("Multiple results found, even though multiple false", results);
        }
        return results[0];
    }
}
