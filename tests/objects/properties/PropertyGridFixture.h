// A real property grid in a real frame for the property tests, with the
// grid's changed events counted, a modal-dialog hook that answers every
// modal dialog without showing it (and lets the test look at it and edit it
// first), and a way to press a property's button as the user does.
#pragma once

#include "objects/properties/PropertyServices.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/propgrid/propgrid.h>

#include <functional>

class ModalAnswer : public wxModalDialogHook
{
public:
    // Called with each dialog about to be shown modally; returns the id the
    // modal run ends with (Cancel without a handler).
    std::function<int(wxDialog*)> onShow;
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        return onShow ? onShow(dialog) : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class PropertyGridFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed toolkit assertion fails the test instead of waiting in
        // its message box.
        previousAssertHandler = wxSetAssertHandler(&FailOnAssert);
        CPropertyServices::Get().Reset();
        frame = new wxFrame(nullptr, wxID_ANY, "properties", wxDefaultPosition, wxSize(500, 400));
        grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(480, 380));
        grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent&) { ++changes; });
        frame->Show();
        modal.Register();
    }

    void TearDown() override
    {
        modal.Unregister();
        CPropertyServices::Get().Reset();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxSetAssertHandler(previousAssertHandler);
    }

    static void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                             const wxString& message)
    {
        ADD_FAILURE() << "wx assertion " << condition << " in " << function << " (" << file << ":" << line
                      << "): " << message;
    }

    // Selects the property and clicks the button beside its cell; false when
    // the cell has no button.
    bool PressButton(wxPGProperty* property)
    {
        grid->SelectProperty(property, true);
        wxWindow* button = grid->GetEditorControlSecondary();
        if (!button)
            return false;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return true;
    }

    wxFrame* frame = nullptr;
    wxPropertyGrid* grid = nullptr;
    ModalAnswer modal;
    int changes = 0;
    wxAssertHandler_t previousAssertHandler = nullptr;
};
