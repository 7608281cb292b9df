// Kind tests for page objects by registered class name, so that the page can
// treat object families specially without linking against every family. A
// class that is not registered matches nothing.
#pragma once

#include <wx/object.h>

// True when the object is of the named class or derives from it.
inline bool IsObjectOfKind(const wxObject* object, const wxClassInfo* kind)
{
    return object && kind && object->GetClassInfo()->IsKindOf(kind);
}

// The class information registered under the name; null when none.
inline const wxClassInfo* FindObjectKind(const wxString& name)
{
    return wxClassInfo::FindClass(name);
}
