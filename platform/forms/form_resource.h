// Building a form from its form resource: the text form of a component
// stream, compiled into the program as a Qt resource.
//
// ReadFormResource converts the text to a binary stream and reads it into
// the form: the form's own properties, then every component of the resource,
// created with the form as owner, placed in its parent's entry, stored in the
// form's published field of its name, its events bound by name to the form's
// published methods. Reading happens with csDesigning off and csReading and
// csLoading on; Loaded runs for every component once all is read.
//
// A resource that cannot be read (missing, malformed, naming an unknown
// class, property or method) raises EFOpenError, EParserError, EReadError or
// EClassNotFound, and the components the read had created are freed again and
// their fields cleared: the form is left as it was before.
#pragma once

#include <string>

class TForm;

// Path: a Qt resource path such as ":/components/QVPREVFRM.dfm".
void ReadFormResource(TForm& form, const std::string& path);
// The same from the resource's text.
void ReadFormText(TForm& form, const std::string& text);
