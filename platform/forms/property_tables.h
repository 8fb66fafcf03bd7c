// The published-property tables of the form and control classes.
//
// Each class family declares, in its own *_properties.cpp, what the component
// streams store of it, under the class library's property names and value
// identifiers. The tables live in functions rather than in static objects,
// so that a static library cannot drop them unseen: RegisterFormClasses
// registers every table once (TForm's constructor calls it), the families'
// functions are its parts. Colour, character-set and cursor constants are
// stored by name through the ident tables below.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/classes/published_property.h"

// Registers every table below; later calls do nothing.
void RegisterFormClasses();

void RegisterGraphicsProperties();
void RegisterControlProperties();
void RegisterFormProperties();
void RegisterSpeedButtonProperties();
void RegisterStatusBarProperties();
void RegisterPanelProperties();
void RegisterScrollBoxProperties();
void RegisterImageProperties();
void RegisterShapeProperties();
void RegisterMenuProperties();
void RegisterDialogProperties();

// clBlack ... clWhite, clNone, clDefault and the system colours.
const std::vector<TIdentMapEntry>& ColorIdents();
// ANSI_CHARSET ... OEM_CHARSET.
const std::vector<TIdentMapEntry>& CharsetIdents();
// crDefault ... crSizeAll.
const std::vector<TIdentMapEntry>& CursorIdents();

// Accessors of a set property (a TSet) as its bit mask.
template <class Set, class T>
auto SetBitsGetter(Set (T::*get)() const) {
  return [get](const T& self) { return int64_t((self.*get)().Bits()); };
}
template <class Set, class T>
auto SetBitsSetter(void (T::*set)(Set)) {
  return [set](T& self, int64_t bits) { (self.*set)(Set::FromBits(uint64_t(bits))); };
}
