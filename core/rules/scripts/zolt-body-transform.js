// Applies the text transforms of translate rules to a text and reports their
// outcome to the host's zoltRuleBridge.
(function () {
  "use strict";
  if (typeof window.__zoltApplyBodyTransforms === "function")
    return;

  function text(value) {
    return value === undefined || value === null ? "" : String(value);
  }

  function literal(pattern) {
    return pattern.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  }

  // {ok, text, count, error}: the source unchanged when a transform fails.
  window.__zoltApplyBodyTransforms = function (source, transforms) {
    var original = text(source);
    var working = original;
    var count = 0;
    var list = Array.isArray(transforms) ? transforms : [];
    try {
      for (var index = 0; index < list.length; index += 1) {
        var entry = list[index] || {};
        var pattern = text(entry.pattern);
        var replacement = text(entry.replacement);
        if (pattern === "")
          return {ok: false, text: original, count: count, error: "Transform pattern is empty"};
        var mode = entry.mode === undefined || entry.mode === null ? "exact" : text(entry.mode).toLowerCase();
        var flags = "gu" + (entry.caseSensitive === false ? "i" : "");
        var expression = new RegExp(mode === "regex" ? pattern : literal(pattern), flags);
        working = working.replace(expression, function () {
          count += 1;
          return replacement;
        });
      }
    } catch (error) {
      return {ok: false, text: original, count: count,
              error: error && error.message !== undefined ? text(error.message) : text(error)};
    }
    return {ok: true, text: working, count: count, error: ""};
  };

  window.__zoltReportBodyTransform = function (transforms, direction, result) {
    var list = Array.isArray(transforms) ? transforms : [];
    if (list.length === 0 || typeof window.__zoltRuleBridge !== "function")
      return;
    var outcome = result || {};
    Promise.resolve(window.__zoltRuleBridge()).then(function (bridge) {
      if (!bridge || typeof bridge.bodyTransformResult !== "function")
        return;
      try {
        bridge.bodyTransformResult(list, text(direction), outcome.ok === true,
                                   typeof outcome.count === "number" ? outcome.count : Number(outcome.count) || 0,
                                   text(outcome.error), function () {});
      } catch (error) {
      }
    }, function () {});
  };
})();
