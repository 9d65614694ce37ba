#pragma once

// The C++ types of the case manager's QML controls ("Quorvex.Ui"), registered
// once before a QML engine loads them: by the program and by every test host.
namespace ControlTypes {

void registerTypes();

} // namespace ControlTypes
