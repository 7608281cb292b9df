// Helpers that many dialogs, menus and property sheets share: the OK/Cancel
// button row, menu items with a help text made from the caption, and
// refreshing or hiding properties of a property grid.
#pragma once

#include <functional>

class wxDialog;

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstddef>

class wxPGProperty;
class wxPropertyGridInterface;

// Appends a menu item without submenu. An empty help text becomes the label
// with every "&" and then every "..." removed. The image is not shown.
void AppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, const char* const* xpm,
                    wxItemKind kind);

// The same; the PNG bytes are not shown either.
void AppendMenuItemPng(wxMenu* menu, int id, const wxString& label, const wxString& help, const unsigned char* png,
                       size_t pngSize, wxItemKind kind);

// Appends a separator with an empty caption and help text.
void AppendMenuSeparator(wxMenu* menu);

// Appends to the sizer a row with Cancel and OK at its right-hand end (the
// standard identifiers, OK the dialog's default button). The row gets the
// flags plus wxEXPAND and a border of 5.
void CreateOkCancelSizer(wxWindow* parent, wxSizer* sizer, int flags);

// Creates a dialog whose controls are built in code: blocks events from
// propagating, creates the window, lets `createControls` build the controls,
// fits the dialog to its sizer and centres it. `size`, when given, wins over
// the fitted size (never below the controls' minimum).
void CreateCodeBuiltDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style,
                           const std::function<void()>& createControls, bool keepRequestedSize = false);

// Refreshes in its grid every child of the property's parent, the property
// itself included; nothing when the property has no parent.
void RefreshSiblingProperties(wxPGProperty* property);

// Hides (or shows again) the named child of the named property together with
// all its descendants; nothing when either name is not found.
void HideSubProperty(wxPropertyGridInterface* grid, const wxString& propertyName, const wxString& childName, bool hide);
