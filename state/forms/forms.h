#pragma once

#include "state/stateform.h"

// Every form the editor knows, one function each in its own file here; the table
// of emulators in emulators.cpp says which emulator's states take which forms.
namespace SaveStates {

const StateForm& ZsnesStateForm();
const StateForm& RetroArchCompressionForm();
const StateForm& RetroArchContainerForm();
const StateForm& GzipForm();
const StateForm& BsnesMercuryStateForm();
const StateForm& BsnesStateForm();
const StateForm& Snes9xSnapshotForm();
const StateForm& MednafenStateForm();
const StateForm& MesenStateForm();
const StateForm& MesenSuperNesStateForm();

} // namespace SaveStates
