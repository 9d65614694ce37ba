/*
 * A detector of a consent rule: whether its dialog is present and showing.
 */

import { Matcher } from "./Matcher.js";

export default class Detector {
    constructor(config) {
        this.config = config || {};
        this.presentMatcher = Detector.build(this.config.presentMatcher);
        this.showingMatcher = Detector.build(this.config.showingMatcher);
    }

    // A single matcher stands for a list of one; null entries are skipped.
    static build(value) {
        if (value == null) {
            return [];
        }
        const list = Array.isArray(value) ? value : [value];
        return list.filter((entry) => entry != null).map((entry) => Matcher.createMatcher(entry));
    }

    detect() {
        if (this.presentMatcher.length === 0) {
            return false;
        }
        return this.presentMatcher.every((matcher) => matcher.matches());
    }

    isShowing() {
        if (this.showingMatcher.length === 0) {
            return true;
        }
        return this.showingMatcher.every((matcher) => matcher.matches());
    }
}
