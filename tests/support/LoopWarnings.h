#pragma once

// The warnings by which Qt Quick tells of a binding loop and of a polish loop
// (an item that asks for a new layout from its own layout, without end). A
// CTest entry fails when its output holds one of them (quorvex_add_test reads
// the lines below), and the harness of a program test fails the test when the
// program's log holds one (TestSupport::failOnLoopWarnings).
namespace LoopWarnings {

inline constexpr char BindingLoop[] = "Binding loop detected";
inline constexpr char PolishLoop[] = "possible QQuickItem::polish() loop";

} // namespace LoopWarnings
