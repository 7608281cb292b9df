// A real frame for the control tests, with a modal-dialog hook that answers
// every modal dialog without showing it, failed toolkit assertions reported
// as test failures, and helpers that send real mouse events and paint a
// window's drawing into a bitmap.
#pragma once

#include "objects/properties/PropertyServices.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <thread>

// Colours print as their components in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    if (colour.IsOk())
        *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ", "
             << int(colour.Alpha()) << ")";
    else
        *out << "(invalid)";
}

// Whether two colours differ by at most the tolerance in every channel (the
// toolkit's drawing may blend a one-pixel line a little).
inline bool NearColour(const wxColour& a, const wxColour& b, int tolerance = 16)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

// Makes the system colour dialog answer with the colour: the dialog reads
// its result back from the native chooser, so the chooser is set.
inline bool ChooseInColourDialog(wxDialog* dialog, const wxColour& colour)
{
    if (!wxDynamicCast(dialog, wxColourDialog))
        return false;
    GdkRGBA rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GtkWidget* selection =
        gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog->GetHandle()));
    gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
#pragma GCC diagnostic pop
    return true;
}

class ControlModalAnswer : public wxModalDialogHook
{
public:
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

class ControlTestFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        previousAssertHandler = wxSetAssertHandler(&FailOnAssert);
        CPropertyServices::Get().Reset();
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(50, 50), wxSize(600, 500));
        frame->Show();
        modal.Register();
    }

    void TearDown() override
    {
        modal.Unregister();
        CPropertyServices::Get().Reset();
        frame->Destroy();
        Idle();
        wxSetAssertHandler(previousAssertHandler);
    }

    static void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                             const wxString& message)
    {
        ADD_FAILURE() << "wx assertion " << condition << " in " << function << " (" << file << ":" << line
                      << "): " << message;
    }

    // Runs pending events and the delayed deletions.
    static void Idle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Runs the event loop for about the given time (timers fire).
    static void RunFor(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
        {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Idle();
    }

    // Sends a mouse event of the type at (x, y) through the window's handler.
    // With `leftHeld` the event says the left button is down.
    static bool SendMouse(wxWindow* window, wxEventType type, int x, int y, int modifiers = 0, bool leftHeld = false)
    {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        event.m_x = x;
        event.m_y = y;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        event.m_altDown = (modifiers & wxMOD_ALT) != 0;
        event.m_leftDown = type == wxEVT_LEFT_DOWN || leftHeld;
        return window->GetEventHandler()->ProcessEvent(event);
    }

    // The pixels a drawing function makes on a bitmap of the size.
    static wxImage Render(const wxSize& size, const std::function<void(wxDC&)>& draw)
    {
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            draw(dc);
        }
        return bitmap.ConvertToImage();
    }

    static wxColour PixelAt(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    wxFrame* frame = nullptr;
    ControlModalAnswer modal;
    wxAssertHandler_t previousAssertHandler = nullptr;
};
