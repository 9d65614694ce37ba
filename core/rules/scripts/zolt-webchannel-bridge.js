// Connects the page to the host's web channel and hands out its objects
// zoltRuleBridge (rule decisions and reports) and zoltTestBridge (debug
// reports) to the page hooks, which look the functions up when they need them.
(function () {
  "use strict";
  if (window.__zoltWebChannelBridgeInstalled)
    return;
  window.__zoltWebChannelBridgeInstalled = true;
  window.__zoltWebChannelObjectsCache = null;
  window.__zoltWebChannelObjectsPromise = null;

  var TRIES = 80;
  var RETRY_MS = 25;
  var setTimer = window.setTimeout.bind(window);
  var connected = false;

  // One try after another until the channel answers, or null after the last.
  function connect(resolve, attempt) {
    function retry() {
      if (attempt + 1 >= TRIES)
        resolve(null);
      else
        setTimer(function () { connect(resolve, attempt + 1); }, RETRY_MS);
    }
    var qt = window.qt;
    if (!qt || !qt.webChannelTransport || typeof window.QWebChannel !== "function") {
      retry();
      return;
    }
    try {
      new window.QWebChannel(qt.webChannelTransport, function (channel) {
        var objects = channel && channel.objects ? channel.objects : null;
        connected = true;
        window.__zoltWebChannelObjectsCache = objects;
        resolve(objects);
      });
    } catch (error) {
      retry();
    }
  }

  window.__zoltWebChannelObjects = function () {
    if (connected)
      return Promise.resolve(window.__zoltWebChannelObjectsCache);
    if (window.__zoltWebChannelObjectsPromise)
      return window.__zoltWebChannelObjectsPromise;
    var attempt = new Promise(function (resolve) { connect(resolve, 0); });
    window.__zoltWebChannelObjectsPromise = attempt;
    attempt.then(function (objects) {
      if (objects === null && window.__zoltWebChannelObjectsPromise === attempt)
        window.__zoltWebChannelObjectsPromise = null;
    });
    return attempt;
  };

  function member(name) {
    return window.__zoltWebChannelObjects().then(function (objects) {
      return objects && objects[name] ? objects[name] : null;
    });
  }

  window.__zoltRuleBridge = function () { return member("zoltRuleBridge"); };
  window.__zoltTestBridge = function () { return member("zoltTestBridge"); };
})();
