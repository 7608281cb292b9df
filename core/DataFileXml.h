// The reading conventions shared by the program's small XML data files
// (gradients, animations, prompts, themes, web fonts): element and attribute
// names compare without regard to case, the first attribute of a name
// counts, an absent attribute reads as the empty text, numbers read their
// leading digits like the C library does (nothing readable gives 0) and
// colours read through the toolkit's colour parser.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CXmlElement;

// Whether the element exists and is named so, letter case ignored.
bool IsDataFileElement(const CXmlElement* element, const wxString& name);

// The value of the first attribute of that name (letter case ignored); false
// when the element has none.
bool FindDataFileAttribute(const CXmlElement& element, const wxString& name, wxString& value);
// The same, with an absent attribute read as the empty text.
wxString GetDataFileAttribute(const CXmlElement& element, const wxString& name);

// The integer at the start of the text (leading blanks, a sign, digits), as
// atoi reads it; 0 without digits. Values beyond the int range are clamped.
int DataFileInt(const wxString& text);
// The real number at the start of the text, always with a decimal point
// whatever the interface language; 0 when nothing can be read.
double DataFileReal(const wxString& text);
// The colour of the text; the null colour when it is empty or unreadable.
wxColour DataFileColour(const wxString& text);
