/*
 * Matchers of consent detector rules: each answers one question about the
 * page through matches().
 */

import Tools from "./Tools.js";

export class Matcher {
    constructor(config) {
        this.config = config;
    }

    matches() {
        return false;
    }

    static createMatcher(config) {
        switch (config.type) {
            case "css":
                return new CssMatcher(config);
            case "checkbox":
                return new CheckboxMatcher(config);
            case "url":
                return new URLMatcher(config);
            case "onoff":
                return new OnOffMatcher(config);
            default:
                throw new Error("Unknown matcher type: " + config.type);
        }
    }
}

// True when the "onMatcher" target exists; exactly one of the two must.
export class OnOffMatcher extends Matcher {
    matches() {
        const on = this.config.onMatcher;
        const off = this.config.offMatcher;
        if (on == null || off == null) {
            throw new Error("Missing onMatcher/offMatcher on OnOffMatcher: " + JSON.stringify(this.config));
        }
        const onTarget = Tools.find(on).target;
        const offTarget = Tools.find(off).target;
        if (!onTarget && !offTarget) {
            throw new Error("Did not find neither on or off targets: " + JSON.stringify(this.config));
        }
        if (onTarget && offTarget) {
            throw new Error("Found both on and off targets: " + JSON.stringify(this.config));
        }
        return !!onTarget;
    }
}

// True when the target exists.
export class CssMatcher extends Matcher {
    matches() {
        return !!Tools.find(this.config).target;
    }
}

// The checked state of the target, which must exist.
export class CheckboxMatcher extends Matcher {
    matches() {
        const result = Tools.find(this.config);
        if (!result.target) {
            throw new Error("No checkbox found, cannot check state");
        }
        const checked = !!result.target.checked;
        return this.config.negated ? !checked : checked;
    }
}

// Compares against the top frame's address as the engine knows it.
export class URLMatcher extends Matcher {
    matches() {
        const address = String(ConsentEngine.topFrameUrl || "");
        const entries = Array.isArray(this.config.url) ? this.config.url : [this.config.url];
        const found = entries.some((entry) => {
            if (entry == null) {
                return false;
            }
            if (this.config.regexp) {
                return new RegExp(entry).test(address);
            }
            return address.indexOf(String(entry)) !== -1;
        });
        return this.config.negated ? !found : found;
    }
}
