// The main frame with a real document manager, a new site and its view,
// for the tests of the frame's commands and of the Property Inspector.
#pragma once

#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/docview.h>

struct FrameWithSite : testing::Test
{
    void SetUp() override
    {
        manager = new wxDocManager();
        CTessaraApp::RegisterDocumentTemplate(manager);
        frame = new CMainFrame(manager);
        manager->CreateDocument(wxString(), wxDOC_NEW);
        document = frame->GetViewDocument();
        ASSERT_NE(document, nullptr);
        view = frame->GetView();
        page = view->GetPageItem();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        for (wxDocument* each : manager->GetDocumentsVector())
            each->Modify(false);
        manager->CloseDocuments(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
    }

    template <typename T> T* Place(T* object, const wxRect& rect)
    {
        document->AddObjectToPage(page, object, false);
        object->m_rect = rect;
        return object;
    }
    void Select(std::initializer_list<CTessaraObject*> objects)
    {
        view->ClearSelection();
        for (CTessaraObject* object : objects)
            view->SelectObject(object);
    }
    void Command(int id, wxEvtHandler* target = nullptr)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        if (target)
            target->ProcessEvent(event);
        else
            frame->ProcessWindowEvent(event);
    }
    // The enabled state that the frame gives the id; -1 when nothing
    // answered.
    int Enabled(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetSetEnabled() ? int(event.GetEnabled()) : -1;
    }
    wxUpdateUIEvent Update(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event;
    }

    ScopedHome home;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
    CTessaraDoc* document = nullptr;
    CTessaraView* view = nullptr;
    CTessaraPageItem* page = nullptr;
};
