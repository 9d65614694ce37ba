/*
 * Builds the JavaScript texts that install, read and remove a layout probe. The three scripts
 * share nothing but the window global named by the key, so they must be given the same key and run
 * in the same script world.
 */
#include "browser/controller/CaptureZoomPreparation.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A valid sample that differs from the last one restarts the run at 1, an invalid one at 0: widths
// 800, 1000, 1000, 1000 give 1, 1, 2, 3 and ready at the fourth frame. The identity test in tick()
// stops a probe whose state was replaced or removed.
const char* const BeginProbe = R"JS((function () {
  var key = %1, target = %2, tolerance = %3;
  var previous = window[key];
  if (previous && previous.raf)
    cancelAnimationFrame(previous.raf);
  var state = {ready: false, frames: 0, stable: 0, last: null, raf: 0};
  window[key] = state;
  function sample() {
    var root = document.documentElement;
    return [window.innerWidth, window.innerHeight, root ? root.clientWidth : 0, root ? root.clientHeight : 0,
            window.devicePixelRatio];
  }
  function tick() {
    if (window[key] !== state)
      return;
    state.frames += 1;
    var now = sample();
    var valid = now[0] > 0 && now[1] > 0 && now[2] > 0 && now[3] > 0 && typeof now[4] === "number" &&
                isFinite(now[4]) && Math.abs(now[4] - target) <= tolerance;
    var last = state.last;
    var unchanged = last !== null && now.every(function (value, index) { return value === last[index]; });
    state.stable = valid ? (unchanged ? state.stable + 1 : 1) : 0;
    state.last = now;
    if (state.stable >= 3) {
      state.ready = true;
      state.raf = 0;
      return;
    }
    state.raf = requestAnimationFrame(tick);
  }
  state.raf = requestAnimationFrame(tick);
  return true;
})())JS";

const char* const StatusProbe = R"JS((function () {
  var state = window[%1];
  if (!state || typeof state !== "object")
    return {exists: false};
  return {exists: true, ready: state.ready, frames: state.frames, stable: state.stable, dpr: window.devicePixelRatio};
})())JS";

const char* const RemovalScript = R"JS((function () {
  var key = %1;
  var state = window[key];
  if (state && state.raf)
    cancelAnimationFrame(state.raf);
  delete window[key];
  return true;
})())JS";

// 17 significant digits bring a double back exactly: 1.1 is written as 1.1000000000000001.
QString scriptNumber(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

namespace CaptureZoomPreparationScripts {

QString literal(const QString& text)
{
    // The text is wrapped in an array to form a JSON document, then the brackets are cut off:
    // ["ab"] leaves "ab" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString begin(const QString& key, double targetRatio)
{
    // One arg() call with all values fills the places in a single pass, so a "%2" inside the key
    // would stay as it is.
    return QString::fromLatin1(BeginProbe)
        .arg(literal(key), scriptNumber(targetRatio), scriptNumber(CaptureZoomPreparation::RatioTolerance));
}

QString status(const QString& key)
{
    return QString::fromLatin1(StatusProbe).arg(literal(key));
}

QString removal(const QString& key)
{
    return QString::fromLatin1(RemovalScript).arg(literal(key));
}

} // namespace CaptureZoomPreparationScripts
