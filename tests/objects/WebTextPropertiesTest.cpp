// The text object's rows in a real property grid and what a change of a row
// does to the text.
#include "objects/text/WebText.h"

#include "core/records/Style.h"
#include "document/DocumentServices.h"
#include "document/TessaraPage.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/RichTextTestBuffers.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include <wx/propgrid/advprops.h>
#include <wx/richtext/richtextstyles.h>

namespace
{

class TextSheet : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        page = site.AddItem(wxS("index"));
        text = Place(new CWebText(wxRect(10, 20, 200, 100)), wxS("Text1"));
        grid->Bind(wxEVT_PG_CHANGED,
                   [this](wxPropertyGridEvent& event) { shown->OnPropertyChanged(event.GetProperty()); });
    }
    void TearDown() override
    {
        CDocumentServices::Get().EndTextEdit = nullptr;
        PropertyGridFixture::TearDown();
    }

    CWebText* Place(CWebText* object, const wxString& name)
    {
        site.Place(page, object, name);
        // Sized as placed, not stretched to the page.
        object->m_widthMode = 0;
        object->m_rect = wxRect(10, 20, 200, 100);
        return object;
    }

    void Build(CWebText* object = nullptr)
    {
        shown = object ? object : text;
        grid->Clear();
        shown->CreateProperties(grid);
    }

    bool Has(const wxString& row) { return grid->GetPropertyByName(row) != nullptr; }
    bool Visible(const wxString& row)
    {
        wxPGProperty* property = grid->GetPropertyByName(row);
        return property && property->IsVisible();
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CWebText* text = nullptr;
    CWebText* shown = nullptr;
};

wxRichTextAttr Face(const wxString& face, int points, const wxString& styleName = wxString())
{
    wxRichTextAttr style;
    style.SetFontFaceName(face);
    style.SetFontPointSize(points);
    if (!styleName.empty())
        style.SetCharacterStyleName(styleName);
    return style;
}

wxRichTextAttr RunOf(wxRichTextBuffer& buffer, int paragraphIndex, int runIndex)
{
    auto* paragraph = wxDynamicCast(buffer.GetChildren().Item(paragraphIndex)->GetData(), wxRichTextParagraph);
    return paragraph->GetCombinedAttributes(paragraph->GetChildren().Item(runIndex)->GetData()->GetAttributes());
}

} // namespace

TEST_F(TextSheet, classic_and_responsive_texts_show_their_own_rows)
{
    const wxString classicOnly[] = {_("Compatibility"), _("Defragment"), _("Responsive Fonts"), _("Image"),
                                    _("Publish as Image")};
    const wxString both[] = {
        _("Background Mode"), _("Background Alpha"), _("Border Color"), _("Border Radius"), _("Border Style"),
        _("Border Width"),    _("Overflow"),         _("Padding"),      _("Events"),        _("Class")};

    for (bool responsive : {false, true})
    {
        SCOPED_TRACE(responsive ? "responsive" : "classic");
        text->m_ResponsiveText = responsive;
        Build();
        EXPECT_EQ(Has(_("Use Theme")), responsive);
        for (const wxString& row : classicOnly)
            EXPECT_EQ(Has(row), !responsive) << row;
        for (const wxString& row : both)
            EXPECT_TRUE(Has(row)) << row;
        EXPECT_FALSE(Has(_("Label")));
        EXPECT_FALSE(Has(_("Video")));
    }
    wxPGProperty* width = grid->GetPropertyByName(_("Border Width"));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetAttribute(wxPG_ATTR_MAX).GetLong(), 99);
    wxPGProperty* radius = grid->GetPropertyByName(_("Border Radius"));
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->GetAttribute(wxPG_ATTR_MAX).GetLong(), 500);
}

TEST_F(TextSheet, label_row_belongs_to_editable_content)
{
    const wxClassInfo* info = wxClassInfo::FindClass(wxS("CWebCmsContent"));
    if (!info)
        GTEST_SKIP() << "no editable content in this build";
    auto* content = Place(wxDynamicCast(info->CreateObject(), CWebText), wxS("Content1"));
    ASSERT_NE(content, nullptr);
    Build(content);
    ASSERT_TRUE(Has(_("Label")));
    grid->ChangePropertyValue(_("Label"), wxS("Intro section"));
    EXPECT_EQ(content->m_label, wxS("Intro section"));
}

TEST_F(TextSheet, image_rows_follow_publish_as_image_without_a_rebuild)
{
    Build();
    EXPECT_FALSE(Visible(_("Image Type")));
    EXPECT_FALSE(Visible(_("Include Text in Alt")));
    grid->ChangePropertyValue(_("Publish as Image"), true);
    EXPECT_TRUE(text->m_PublishAsImage);
    EXPECT_TRUE(Visible(_("Image Type")));
    EXPECT_TRUE(Visible(_("Include Text in Alt")));
    grid->ChangePropertyValue(_("Image Type"), 1);
    grid->ChangePropertyValue(_("Include Text in Alt"), true);
    EXPECT_EQ(text->m_ImageType, 1);
    EXPECT_TRUE(text->m_IncludeTextInAlt);
    grid->ChangePropertyValue(_("Publish as Image"), false);
    EXPECT_FALSE(Visible(_("Image Type")));
}

TEST_F(TextSheet, border_and_padding_keep_the_text_area)
{
    text->m_borderWidth = 2;
    Build();
    const struct
    {
        const char* row;
        long value;
        wxSize size;
    } steps[] = {
        {"Border Width", 5, wxSize(206, 106)},  {"Border Width", 2, wxSize(200, 100)},
        {"Padding.left", 10, wxSize(210, 100)}, {"Padding.top", 4, wxSize(210, 104)},
        {"Padding.right", 6, wxSize(216, 104)}, {"Padding.bottom", 1, wxSize(216, 105)},
        {"Padding.left", 0, wxSize(206, 105)},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.row + std::string(" ") + std::to_string(step.value));
        const wxString name = wxString(step.row).BeforeFirst('.') == wxS("Padding")
                                  ? _("Padding") + wxS(".") + wxGetTranslation(wxString(step.row).AfterFirst('.'))
                                  : wxGetTranslation(step.row);
        ASSERT_TRUE(grid->ChangePropertyValue(name, step.value));
        EXPECT_EQ(text->m_rect.GetSize(), step.size);
    }
    EXPECT_EQ(text->m_borderWidth, 2);
    EXPECT_EQ(text->m_style.PaddingTop, 4);
    EXPECT_EQ(text->m_style.PaddingRight, 6);
    EXPECT_EQ(text->m_style.PaddingBottom, 1);
    EXPECT_EQ(text->m_style.PaddingLeft, 0);
}

TEST_F(TextSheet, changes_are_stored_and_mark_the_text_for_publishing)
{
    Build();
    const struct
    {
        const char* row;
        wxVariant value;
        std::function<bool()> applied;
    } cases[] = {
        {"Overflow", wxVariant(3L), [this] { return text->m_Overflow == 3; }},
        {"Border Style", wxVariant(4L), [this] { return text->m_borderStyle == 4; }},
        {"Border Radius", wxVariant(12L), [this] { return text->m_borderRadius == 12; }},
        {"Compatibility", wxVariant(3L), [this] { return text->m_Compatibility == 3; }},
        {"Defragment", wxVariant(true), [this] { return text->m_Defragment; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        text->SetPublishPending(false);
        EXPECT_TRUE(grid->ChangePropertyValue(wxGetTranslation(c.row), c.value));
        EXPECT_TRUE(c.applied());
        EXPECT_TRUE(text->m_publishPending1);
    }
}

TEST_F(TextSheet, colour_rows_keep_the_alpha_and_raise_no_toolkit_assertion)
{
    text->m_style.BackgroundMode[0] = 1;
    text->m_style.BackgroundImage[0] = wxS("/tmp/back.png");
    text->m_BackgroundImageCache = wxImage(4, 4);
    Build();
    grid->ChangePropertyValue(_("Background Alpha"), 128);
    wxVariant colour;
    colour << wxColour(10, 20, 30);
    grid->ChangePropertyValue(_("Background Color"), colour);
    EXPECT_EQ(text->m_style.BackgroundColor[0], wxColour(10, 20, 30, 128));

    grid->ChangePropertyValue(_("Background Image"), wxS("/tmp/other.png"));
    EXPECT_EQ(text->m_style.BackgroundImage[0], wxS("/tmp/other.png"));
    EXPECT_FALSE(text->m_BackgroundImageCache.IsOk());

    grid->ChangePropertyValue(_("Background Mode"), 0);
    EXPECT_TRUE(text->m_style.BackgroundImage[0].empty());
    EXPECT_FALSE(Visible(_("Background Image")));
    grid->ChangePropertyValue(_("Background Mode"), 1);
    EXPECT_TRUE(Visible(_("Background Image")));
    EXPECT_TRUE(grid->GetPropertyByName(_("Background Image"))->GetValueAsString().empty());
}

TEST_F(TextSheet, responsive_fonts_take_the_first_font_not_from_a_named_style)
{
    page->m_page.m_style.FontName = wxS("Verdana");
    page->m_page.m_style.FontSize = 11;
    StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
    AddTestParagraph(text->m_Buffer, {{wxS("Title"), Face(wxS("Impact"), 30, wxS("h1"))}});
    AddTestParagraph(text->m_Buffer,
                     {{wxS("Body"), Face(wxS("Georgia"), 13)}, {wxS(" more"), Face(wxS("Courier"), 9)}});
    text->m_BreakpointFonts[wxS("480")] = wxS("Arial|8");
    Build();

    grid->ChangePropertyValue(_("Responsive Fonts"), true);
    EXPECT_TRUE(text->m_ResponsiveFonts);
    EXPECT_EQ(text->m_ResponsiveFontName, wxS("Georgia"));
    EXPECT_EQ(text->m_ResponsiveFontSize, 13);
    EXPECT_EQ(RunOf(text->m_Buffer, 1, 1).GetFontFaceName(), wxS("Georgia"));
    EXPECT_EQ(RunOf(text->m_Buffer, 1, 1).GetFontSize(), 13);
    // The named style's run keeps its style's font.
    EXPECT_EQ(RunOf(text->m_Buffer, 0, 0).GetFontFaceName(), wxS("Impact"));
    // In the default view no breakpoint font is stored.
    EXPECT_TRUE(text->m_BreakpointFonts.empty());

    // Switching off keeps what was stored.
    text->m_BreakpointFonts[wxS("480")] = wxS("Arial|8");
    grid->ChangePropertyValue(_("Responsive Fonts"), false);
    EXPECT_FALSE(text->m_ResponsiveFonts);
    EXPECT_EQ(text->m_BreakpointFonts.size(), 1u);
}

TEST_F(TextSheet, responsive_fonts_without_an_unstyled_paragraph_take_the_page_font)
{
    page->m_page.m_style.FontName = wxS("Verdana");
    page->m_page.m_style.FontSize = 11;
    StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
    AddTestParagraph(text->m_Buffer, {{wxS("Title"), Face(wxS("Impact"), 30, wxS("h1"))}});
    text->InitResponsiveFonts();
    EXPECT_EQ(text->m_ResponsiveFontName, wxS("Verdana"));
    EXPECT_EQ(text->m_ResponsiveFontSize, 11);
}

TEST_F(TextSheet, class_of_a_responsive_text_ends_editing_first_and_styles_the_text)
{
    text->m_ResponsiveText = true;
    CStyle heading;
    heading.Name = wxS("Heading 1");
    heading.Element = wxS("h1");
    site.document.m_styles.Add(heading);
    wxRichTextAttr definitionStyle;
    definitionStyle.SetFontPointSize(28);
    auto* definition = new wxRichTextCharacterStyleDefinition(wxS("h1"));
    definition->SetStyle(definitionStyle);
    site.document.GetStyleSheet()->AddCharacterStyle(definition);
    StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
    AddTestParagraph(text->m_Buffer, {{wxS("old"), Face(wxS("Arial"), 10)}});

    // The edit that is open is written back before the style applies.
    CountingView view;
    view.pageItem = page;
    text->m_view = &view;
    int ended = 0;
    CDocumentServices::Get().EndTextEdit = [&](CTessaraDoc*)
    {
        ++ended;
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
        AddTestParagraph(text->m_Buffer, {{wxS("typed"), Face(wxS("Arial"), 10)}});
    };
    Build();
    grid->ChangePropertyValue(_("Class"), wxS("Heading 1"));
    text->m_view = nullptr;

    EXPECT_EQ(ended, 1);
    EXPECT_EQ(text->m_class, wxS("Heading 1"));
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("typed"));
    EXPECT_EQ(RunOf(text->m_Buffer, 0, 0).GetCharacterStyleName(), wxS("h1"));
    EXPECT_EQ(RunOf(text->m_Buffer, 0, 0).GetFontSize(), 28);
}

TEST_F(TextSheet, use_theme_without_a_theme_text_colour_keeps_the_text_colour)
{
    text->m_ResponsiveText = true;
    StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
    wxRichTextAttr own = Face(wxS("Arial"), 10);
    own.SetTextColour(wxColour(1, 2, 3));
    AddTestParagraph(text->m_Buffer, {{wxS("themed"), own}});
    text->m_style.TextColor[0] = wxColour(1, 2, 3);
    Build();
    ASSERT_TRUE(Has(_("Use Theme")));
    grid->ChangePropertyValue(_("Use Theme"), true);
    EXPECT_TRUE(text->m_useTheme);
    // The theme of a page without one gives no text colour: nothing is lost.
    EXPECT_EQ(text->m_style.TextColor[0], wxColour(1, 2, 3));
    EXPECT_EQ(RunOf(text->m_Buffer, 0, 0).GetTextColour(), wxColour(1, 2, 3));
}
