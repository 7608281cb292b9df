// The "Object HTML" window: how it puts the custom code into the object's
// HTML, which pages it offers, and the object's round trip through it.
#include "site/code/ObjectHtmlDlg.h"

#include "objects/ObjectHtmlWindow.h"
#include "objects/properties/PropertyServices.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

namespace
{

// Answers every modal dialog without showing it, after letting the test
// work on it as the user would.
class ModalAnswer : public wxModalDialogHook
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

// A dialog that is never shown; destroyed with the test.
struct Dialog
{
    Dialog(int kind, const wxString& html, const wxString& before, const wxString& inside, const wxString& after,
           const wxString& cell, const wxString& style, bool compound = false)
        : dialog(new CObjectHtmlDlg(nullptr, kind, html, before, inside, after, cell, style, compound))
    {
    }
    ~Dialog() { dialog->Destroy(); }
    CObjectHtmlDlg* operator->() { return dialog; }
    CObjectHtmlDlg* dialog;
};

class CHtmlObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    wxString GetHTML(bool bare, bool inFlow) override
    {
        askedBare = bare;
        return wxS("<div id=\"Text1\" style=\"left:$LEFT$px;top:$TOP$px;\">Hello</div>");
    }
    bool askedBare = false;
};

} // namespace

TEST(ObjectHtmlDlg, CodePutIntoTheHtml)
{
    const struct
    {
        const char* name;
        int kind;
        const char* html;
        const char* cell;
        const char* expected;
    } cases[] = {
        {"object", 0, "<div id=\"x\" style=\"left:$LEFT$px;top:$TOP$px;color:red\">text</div>", "",
         "B<div id=\"x\" style=\"color:redmargin:0;\" data-a=\"1\">text</div>A"},
        {"object after server code", 0, "<?php echo 1; ?><span>t</span>", "",
         "B<?php echo 1; ?><span data-a=\"1\">t</span>A"},
        {"object without style attribute", 0, "<p>t</p>", "", "B<p data-a=\"1\">t</p>A"},
        {"table cell", 2, "<td style=\"w\">x</td>", "CELL", "B<td style=\"w\" data-a=\"1\">CELLx</td>A"},
        {"linkable without link", 3, "<img style=\"w\">", "", "B<img style=\"wmargin:0;\" data-a=\"1\">A"},
        {"linkable with link", 3, "<a href=\"u\"><img style=\"w\"></a>", "rel=\"x\"",
         "B<a href=\"u\" rel=\"x\"><img style=\"wmargin:0;\" data-a=\"1\"></a>A"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dialog dialog(c.kind, c.html, wxS("B"), wxS("data-a=\"1\""), wxS("A"), c.cell, wxS("margin:0;"));
        dialog->UpdateHtmlPreview();
        EXPECT_EQ(dialog->GetPreviewText(), wxString::FromUTF8(c.expected));
        // A second rebuild finds the placeholders gone and gives the same.
        dialog->UpdateHtmlPreview();
        EXPECT_EQ(dialog->GetPreviewText(), wxString::FromUTF8(c.expected));
    }
}

TEST(ObjectHtmlDlg, PagesByKind)
{
    const struct
    {
        int kind;
        bool compound;
        const char* html;
        bool inside, cell, style;
    } cases[] = {
        {0, false, "<p>", true, false, true},
        {0, true, "<p>", false, false, false},
        {2, false, "<td>", true, true, false},
        {3, false, "<img>", true, false, true},
        {3, false, "<a href=\"u\"><img></a>", true, true, true},
    };
    for (const auto& c : cases)
    {
        Dialog dialog(c.kind, c.html, "", "", "", "", "", c.compound);
        EXPECT_NE(dialog->FindWindow(10133), nullptr);
        EXPECT_NE(dialog->FindWindow(10141), nullptr);
        EXPECT_EQ(dialog->FindWindow(10140) != nullptr, c.inside) << c.kind << c.html;
        EXPECT_EQ(dialog->FindWindow(10142) != nullptr, c.cell) << c.kind << c.html;
        EXPECT_EQ(dialog->FindWindow(11072) != nullptr, c.style) << c.kind << c.html;
    }
}

TEST(ObjectHtmlDlg, ObjectCodeEditedThroughTheWindow)
{
    RegisterObjectHtmlDlg();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main");
    CPropertyServices::Get().SetMainFrameProvider([frame] { return frame; });
    ModalAnswer modal;
    modal.Register();

    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CHtmlObject* object = site.Place(page, new CHtmlObject(wxRect(0, 0, 50, 20)), wxS("Text1"));
    object->m_htmlBeforeTag = wxS("<!-- before -->");
    object->m_customStyle = wxS("color:red;");
    site.document.Modify(false);
    page->m_page.SetModified(false);

    wxString preview, afterPreview, title;
    wxWindow* parent = nullptr;
    modal.onShow = [&](wxDialog* dialog)
    {
        title = dialog->GetTitle();
        parent = dialog->GetParent();
        auto* window = static_cast<CObjectHtmlDlg*>(dialog);
        preview = window->GetPreviewText();
        // Shown, the window fills its pages; the user then types.
        window->Show();
        static_cast<wxTextCtrl*>(window->FindWindow(10141))->SetValue(wxS("<!-- after -->"));
        afterPreview = window->GetPreviewText();
        window->Hide();
        return wxID_OK;
    };
    object->ShowObjectHTML();
    EXPECT_EQ(modal.shown, 1);
    EXPECT_TRUE(object->askedBare);
    EXPECT_EQ(title, wxS("Object HTML"));
    EXPECT_EQ(parent, frame);
    EXPECT_EQ(preview, wxS("<!-- before --><div id=\"Text1\" style=\"color:red;\">Hello</div>"));
    EXPECT_EQ(afterPreview, preview + wxS("<!-- after -->"));
    EXPECT_EQ(object->m_htmlAfterTag, wxS("<!-- after -->"));
    EXPECT_EQ(object->m_htmlBeforeTag, wxS("<!-- before -->"));
    EXPECT_EQ(object->m_customStyle, wxS("color:red;"));
    EXPECT_TRUE(site.document.IsModified());
    EXPECT_TRUE(page->m_page.IsModified());

    // Cancel keeps everything.
    site.document.Modify(false);
    modal.onShow = [](wxDialog* dialog)
    {
        dialog->Show();
        static_cast<wxTextCtrl*>(dialog->FindWindow(10133))->SetValue(wxS("changed"));
        dialog->Hide();
        return wxID_CANCEL;
    };
    object->ShowObjectHTML();
    EXPECT_EQ(object->m_htmlBeforeTag, wxS("<!-- before -->"));
    EXPECT_FALSE(site.document.IsModified());

    modal.Unregister();
    SetObjectHtmlWindowOpener(nullptr);
    CPropertyServices::Get().Reset();
    frame->Destroy();
}

TEST(ObjectHtmlDlg, NothingOpensWithoutARegisteredWindow)
{
    SetObjectHtmlWindowOpener(nullptr);
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CHtmlObject* object = site.Place(page, new CHtmlObject(wxRect(0, 0, 50, 20)), wxS("Text1"));
    site.document.Modify(false);
    object->ShowObjectHTML();
    EXPECT_FALSE(site.document.IsModified());
}
