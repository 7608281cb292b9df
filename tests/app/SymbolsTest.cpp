// Placeholder text cut from a small text as the file holds it, the word
// counts of the commands, and insertion into a real rich-text editor.
#include "app/Symbols.h"

#include "core/AppContext.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/richtext/richtextctrl.h>

namespace
{
// Paragraphs end at CR LF CR LF, as in the shipped file.
const wxString Sample = wxS("Alpha beta, gamma 'delta'.\r\nStill first.\r\n\r\n"
                            "Second , para here .\r\n\r\n"
                            "Third one, ends,\r\n");

void WriteFile(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

struct ResourcesFolder
{
    ResourcesFolder() { CAppContext::Get().SetResourcesFolder(folder.Path()); }
    ~ResourcesFolder() { CAppContext::Get().SetResourcesFolder(previous); }
    wxString previous = CAppContext::Get().GetResourcesFolder();
    ScratchFolder folder;
};
} // namespace

TEST(LoremIpsum, paragraphs_and_words_of_a_text)
{
    struct Case
    {
        bool paragraphs;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {true, 1, "Alpha beta, gamma delta.\r\nStill first."},
        {true, 2, "Alpha beta, gamma delta.\r\nStill first.\r\n\r\nSecond , para here ."},
        // More than the text holds: all of it, without a trailing break.
        {true, 10, "Alpha beta, gamma delta.\r\nStill first.\r\n\r\nSecond , para here .\r\n\r\nThird one, ends,"},
        {true, 0, ""},
        // The last word loses its comma.
        {false, 2, "Alpha beta"},
        {false, 3, "Alpha beta, gamma"},
        // No blank before "." and ",", quotes dropped.
        {false, 8, "Alpha beta, gamma delta.\r\nStill first. Second, para"},
        {false, 100, "Alpha beta, gamma delta.\r\nStill first. Second, para here. Third one, ends"},
    };
    for (const Case& c : cases)
    {
        const wxString made = c.paragraphs ? MakeLoremIpsumParagraphs(Sample, c.count)
                                           : MakeLoremIpsumWords(Sample, c.count);
        EXPECT_EQ(made, wxString::FromUTF8(c.expected)) << c.paragraphs << " " << c.count;
    }
    // A copy of the file with bare line feeds reads the same.
    wxString bare = Sample;
    bare.Replace("\r\n", "\n");
    EXPECT_EQ(MakeLoremIpsumParagraphs(bare, 2), "Alpha beta, gamma delta.\nStill first.\r\n\r\nSecond , para here .");
    EXPECT_EQ(MakeLoremIpsumWords(bare, 3), "Alpha beta, gamma");
    EXPECT_EQ(MakeLoremIpsumWords(wxString(), 10), "");
}

TEST(LoremIpsum, commands_take_their_count_from_the_shipped_file)
{
    ResourcesFolder resources;
    // A missing file gives no text.
    EXPECT_EQ(GetLoremIpsumParagraphs(12332), "");
    EXPECT_EQ(GetLoremIpsumWords(12340), "");

    wxString text;
    for (int paragraph = 0; paragraph < 6; ++paragraph)
    {
        if (paragraph > 0)
            text += "\r\n\r\n";
        for (int word = 0; word < 100; ++word)
            text += wxString::Format("w%d ", paragraph * 100 + word);
    }
    WriteFile(resources.folder.File("loremipsum.txt"), text);

    auto words = [](const wxString& made)
    {
        wxArrayString list = wxSplit(made, ' ');
        return made.empty() ? 0 : int(list.size());
    };
    struct Case
    {
        int id;
        int words;
    };
    for (const Case c : {Case{12340, 10}, Case{12341, 25}, Case{12343, 100}, Case{12345, 500},
                         Case{12346, 1000} /* the 600 words twice */, Case{12399, 10}})
        EXPECT_EQ(words(GetLoremIpsumWords(c.id)), c.words) << c.id;
    EXPECT_TRUE(GetLoremIpsumWords(12346).EndsWith("w399"));
    EXPECT_EQ(wxSplit(GetLoremIpsumParagraphs(12332), '\n').size(), 5u); // three paragraphs, two empty lines
    EXPECT_EQ(GetLoremIpsumParagraphs(12339), MakeLoremIpsumParagraphs(text, 6));
}

TEST(LoremIpsum, shipped_file_has_paragraphs_and_enough_words)
{
    ResourcesFolder resources;
    CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
    const wxString three = GetLoremIpsumParagraphs(12332);
    EXPECT_EQ(three.Freq('\n'), 4) << three;
    EXPECT_FALSE(three.EndsWith("\n"));
    EXPECT_EQ(wxSplit(GetLoremIpsumWords(12346), ' ').size(), 1000u);
}

struct EditorFixture : testing::Test
{
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "editor");
        editor = new wxRichTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(400, 300));
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }
    wxFrame* frame = nullptr;
    wxRichTextCtrl* editor = nullptr;
};

TEST_F(EditorFixture, placeholder_replaces_the_selection_in_one_undo_step)
{
    editor->SetValue("Hello world");
    editor->SetSelection(6, 11);
    InsertPlaceholderText(*editor, "Lorem.\r\n\r\nIpsum.");
    EXPECT_EQ(editor->GetValue(), "Hello Lorem.\n\nIpsum.");
    editor->Undo();
    EXPECT_EQ(editor->GetValue(), "Hello world");

    // Without text the editor stays as it is.
    editor->SetSelection(0, 5);
    InsertPlaceholderText(*editor, wxString());
    EXPECT_EQ(editor->GetValue(), "Hello world");
}

TEST_F(EditorFixture, symbol_takes_the_chosen_font_and_the_rest_keeps_its_own)
{
    wxRichTextAttr base;
    base.SetFontFaceName("Liberation Serif");
    editor->SetDefaultStyle(base);
    editor->WriteText("ab");
    editor->SetInsertionPoint(1);
    EXPECT_EQ(GetFontAtCaret(*editor), "Liberation Serif");

    InsertSymbol(*editor, wxString(wxUniChar(0x2122)), "DejaVu Sans");
    EXPECT_EQ(editor->GetValue(), wxString("a") + wxUniChar(0x2122) + "b");
    wxRichTextAttr style;
    ASSERT_TRUE(editor->GetStyle(1, style));
    EXPECT_EQ(style.GetFontFaceName(), "DejaVu Sans");
    // Only the symbol takes the chosen font.
    for (long position : {0L, 2L})
    {
        ASSERT_TRUE(editor->GetStyle(position, style));
        EXPECT_NE(style.GetFontFaceName(), "DejaVu Sans") << position;
    }
}
