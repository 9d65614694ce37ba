#pragma once

// What Qt Quick writes when a view goes wrong: a binding loop, a polish loop
// (an item that asks for a new layout from its own layout, without end), a
// script error of a binding or handler (a TypeError or ReferenceError, which
// Qt writes after the file and line of the expression), a signal handler
// that reads a parameter of its signal that it does not declare (Qt writes
// the file and line of the handler before it, when the handler first runs) and
// a Connections element whose handler is connected to nothing (a function
// named for a signal that its target lacks, a target reset to the element's
// parent by an undefined value) or written in the old "onSignal:" form, and a
// video player whose picture could not start because the interface thread did
// not turn its loop for a second (Qt Multimedia's GStreamer sink). A CTest
// entry fails when its output holds one of them (quorvex_add_test reads the lines below),
// and the harness of a program test fails the test when the program's log
// holds one (TestSupport::failOnViewWarnings).
namespace ViewWarnings {

// Texts, found as they are.
inline constexpr char BindingLoop[] = "Binding loop detected";
inline constexpr char PolishLoop[] = "possible QQuickItem::polish() loop";
inline constexpr char BlockedVideoSurfaceText[] = "Failed to start video surface due to main thread blocked";
// A regular expression, read alike by QRegularExpression and by CMake. A page's
// own script errors come without the file and line in front and do not match.
inline constexpr char ScriptErrorPattern[] = "[.](qml|js|mjs):[0-9]+(:[0-9]+)?: (TypeError|ReferenceError): ";
inline constexpr char InjectedParameterPattern[] = "[.](qml|js|mjs):[0-9]+(:[0-9]+)? Parameter .+ is not declared";
inline constexpr char ConnectionsPattern[] = "[.]qml:[0-9]+(:[0-9]+)?: QML Connections: (Detected function|Implicitly)";

} // namespace ViewWarnings
