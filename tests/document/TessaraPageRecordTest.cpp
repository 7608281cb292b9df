// The page record: its field order, its version gates and the adjustments of
// older records, damaged and unknown input, and the names that a record may
// carry.
#include "PageRecordSupport.h"

#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

using namespace page_test;

namespace
{
struct PageRecordTest : public ::testing::Test
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem("index");
    CTessaraPage& page = item->m_page;

    CTessaraPageItem* FreshItem() { return site.AddItem(wxString::Format("p%d", site.lastPageId + 1)); }
};

// Builds the expected bytes of `page` from the hand-written field table.
std::string TableBytes(CTessaraPage& page, int version)
{
    return ArchiveBytes(page.m_document, [&](wxSerialize& a) { WriteRecordByTable(a, page, version); });
}
} // namespace

TEST_F(PageRecordTest, new_page_record_starts_with_the_hand_built_fields)
{
    page.m_dateModified = wxDateTime(1, wxDateTime::Jan, 2025, 12, 0, 0);
    const std::string bytes = RecordBytes(page);

    // Version 1310, title, white background, black text, then the link
    // colours blue, purple, red, blue and underline mode 1, spelled out.
    std::string expected;
    auto put = [&](std::initializer_list<int> values)
    {
        for (int v : values)
            expected += static_cast<char>(v);
    };
    put({'i', 4, 0, 0, 0x05, 0x1e});
    const wxString title = page.m_title;
    put({'s', 0, 0, 0, static_cast<int>(title.length())});
    for (wxUniChar ch : title)
        put({static_cast<int>(ch.GetValue() >> 8), static_cast<int>(ch.GetValue() & 0xff)});
    put({'b', 1, 'c', 255, 'c', 255, 'c', 255});
    put({'b', 1, 'c', 0, 'c', 0, 'c', 0});
    put({'b', 1, 'c', 0, 'c', 0, 'c', 255});
    put({'b', 1, 'c', 128, 'c', 0, 'c', 128});
    put({'b', 1, 'c', 255, 'c', 0, 'c', 0});
    put({'b', 1, 'c', 0, 'c', 0, 'c', 255});
    put({'i', 4, 0, 0, 0, 1});
    put({'s', 0, 0, 0, 0});                            // background image
    put({'I', 4, 0, 0, 0x03, 0xe2, 0, 0, 0x03, 0x00}); // 994 x 768
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);

    // And the whole record, field by field, as the table writes it.
    EXPECT_EQ(FirstDifference(bytes, TableBytes(page, 1310)), -1);
}

TEST_F(PageRecordTest, every_setting_sits_in_its_own_field)
{
    FillEverySetting(page);
    EXPECT_EQ(FirstDifference(RecordBytes(page), TableBytes(page, 1310)), -1);

    CTessaraPageItem* other = FreshItem();
    ASSERT_TRUE(ReadRecord(other->m_page, RecordBytes(page)));
    EXPECT_EQ(FirstDifference(RecordBytes(other->m_page), RecordBytes(page)), -1);
    EXPECT_EQ(other->m_page.m_version, 1310);
    EXPECT_EQ(other->m_page.m_fileVersion, 1310);
    EXPECT_EQ(other->m_page.m_wizardData, page.m_wizardData);
    EXPECT_EQ(other->m_page.m_hreflang, page.m_hreflang);
}

TEST_F(PageRecordTest, objects_guides_events_and_breakpoints_come_back_in_order)
{
    for (int i = 0; i < 3; ++i)
        site.Place(item, new CTessaraObject(wxRect(10 * i, 20, 30, 40)), wxString::Format("Box%d", i));
    CGuideLine guide;
    guide.m_position = 120;
    page.m_guideLines.Add(guide);
    CEventEx event;
    event.m_Target = "Box1";
    page.m_events.Add(event);
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    breakpoint.m_pageWidth = 480;
    page.m_breakpoints.Add(breakpoint);

    CTessaraPageItem* other = FreshItem();
    ASSERT_TRUE(ReadRecord(other->m_page, RecordBytes(page)));
    ASSERT_EQ(other->m_page.GetObjectCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(other->m_page.GetObject(i)->m_name, wxString::Format("Box%zu", i));
        EXPECT_EQ(other->m_page.GetObject(i)->m_pageItem, other);
    }
    ASSERT_EQ(other->m_page.m_guideLines.GetCount(), 1u);
    EXPECT_EQ(other->m_page.m_guideLines[0].m_position, 120);
    ASSERT_EQ(other->m_page.m_events.GetCount(), 1u);
    EXPECT_EQ(other->m_page.m_events[0].m_Target, "Box1");
    ASSERT_EQ(other->m_page.m_breakpoints.GetCount(), 1u);
    EXPECT_EQ(other->m_page.m_breakpoints[0].m_deviceWidth, 480);
    // Styles bring unset values up to date when read (font sizes below 1,
    // invalid text colours); from then on the record reads back unchanged.
    CTessaraPageItem* third = FreshItem();
    ASSERT_TRUE(ReadRecord(third->m_page, RecordBytes(other->m_page)));
    EXPECT_EQ(FirstDifference(RecordBytes(third->m_page), RecordBytes(other->m_page)), -1);
}

TEST_F(PageRecordTest, automatic_page_size_is_stored_as_zero)
{
    page.m_autoPageSize = true;
    FillEverySetting(page); // flips it off again
    page.m_autoPageSize = true;
    const std::string bytes = RecordBytes(page);
    CTessaraPageItem* other = FreshItem();
    ASSERT_TRUE(ReadRecord(other->m_page, bytes));
    EXPECT_TRUE(other->m_page.m_autoPageSize);
    EXPECT_EQ(FirstDifference(bytes, TableBytes(page, 1310)), -1);
}

TEST_F(PageRecordTest, oversized_pages_are_clamped_and_categories_split)
{
    page.m_width = 40000;
    page.m_height = 50000;
    page.m_categories = "news";
    page.m_wizardData = "";
    std::string record = TableBytes(page, 1310);
    CTessaraPageItem* other = FreshItem();
    ASSERT_TRUE(ReadRecord(other->m_page, record));
    EXPECT_EQ(other->m_page.m_width, 32767);
    EXPECT_EQ(other->m_page.m_height, 32767);
    EXPECT_EQ(other->m_page.m_categories, "news");
    EXPECT_EQ(other->m_page.m_wizardData, "");

    // A stored text without a bar is all categories.
    CTessaraPage& plain = FreshItem()->m_page;
    const std::string withBar = ArchiveBytes(nullptr, [](wxSerialize& a) { a << wxString("news|"); });
    const std::string noBar = ArchiveBytes(nullptr, [](wxSerialize& a) { a << wxString("news"); });
    const size_t at = record.find(withBar);
    ASSERT_NE(at, std::string::npos);
    record.replace(at, withBar.size(), noBar);
    ASSERT_TRUE(ReadRecord(plain, record));
    EXPECT_EQ(plain.m_categories, "news");
    EXPECT_EQ(plain.m_wizardData, "");
}

TEST_F(PageRecordTest, older_records_pass_their_gates_and_are_brought_up_to_date)
{
    struct Case
    {
        int version;
        int jQuery;
        const char* lightbox;
        bool useTheme;
        int styleSheetVersion;
        int auxMode;
        int gradientStyle;
        bool safariFix;
    };
    // Written with jQuery 2, "venobox" (not shipped here: read as
    // "magnificpopup"), Use Theme on, style-sheet version 7, aux mode 2,
    // gradient style 15, the Safari fix on.
    const Case cases[] = {
        {187, 1, "fancybox", false, 0, 0, 21, false},     {289, 1, "fancybox", false, 0, 0, 21, false},
        {579, 2, "fancybox", false, 0, 1, 21, false},     {611, 2, "magnificpopup", false, 0, 2, 21, false},
        {779, 2, "magnificpopup", false, 0, 2, 21, true}, {1079, 2, "magnificpopup", false, 7, 2, 21, true},
        {1080, 2, "magnificpopup", true, 7, 2, 15, true}, {1310, 2, "magnificpopup", true, 7, 2, 15, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CTessaraPage& source = FreshItem()->m_page;
        source.m_jQueryVersion = 2;
        source.m_lightboxScript = "venobox";
        source.m_useTheme = true;
        source.m_styleSheetVersion = 7;
        source.m_auxMode = 2;
        source.m_style.GradientStyle[0] = 15;
        source.m_safariBackgroundFix = true;
        source.m_translationLanguage = 3;
        source.m_theme = "bootstrap";

        CTessaraPage& read = FreshItem()->m_page;
        ASSERT_TRUE(ReadRecord(read, TableBytes(source, c.version)));
        EXPECT_EQ(read.m_fileVersion, c.version);
        EXPECT_EQ(read.m_version, 1310);
        EXPECT_EQ(read.m_jQueryVersion, c.jQuery);
        EXPECT_EQ(read.m_lightboxScript, c.lightbox);
        EXPECT_EQ(read.m_useTheme, c.useTheme);
        EXPECT_EQ(read.m_styleSheetVersion, c.styleSheetVersion);
        EXPECT_EQ(read.m_auxMode, c.auxMode);
        EXPECT_EQ(read.m_style.GradientStyle[0], c.gradientStyle);
        EXPECT_EQ(read.m_safariBackgroundFix, c.safariFix);
        EXPECT_EQ(read.m_translationLanguage, c.version <= 1079 ? 0 : 3);
        EXPECT_EQ(read.m_theme, "bootstrap");
    }
}

TEST_F(PageRecordTest, unknown_object_class_fails_the_load_and_names_the_class)
{
    site.Place(item, new CTessaraObject(wxRect(1, 2, 3, 4)), "First");
    site.Place(item, new CTessaraObject(wxRect(5, 6, 7, 8)), "Second");
    const std::string record = RecordBytes(page);
    const std::string known = ArchiveBytes(nullptr, [](wxSerialize& a) { a << wxString("CTessaraObject"); });
    const size_t second = record.find(known, record.find(known) + 1);
    ASSERT_NE(second, std::string::npos);

    // An unknown name is named; an empty one names the last class read.
    const std::pair<const char*, const char*> cases[] = {{"CWebNoSuchThing", "Error loading: CWebNoSuchThing"},
                                                         {"", "Error loading: CTessaraObject"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        std::string damaged = record;
        const std::string name = ArchiveBytes(nullptr, [&](wxSerialize& a) { a << wxString(c.first); });
        damaged.replace(second, known.size(), name);
        LogCapture log;
        CTessaraPage& read = FreshItem()->m_page;
        EXPECT_FALSE(ReadRecord(read, damaged));
        ASSERT_FALSE(log.Messages().empty());
        EXPECT_NE(log.Last().find(c.second), std::string::npos) << log.Last();
        EXPECT_EQ(read.m_activeBreakpoint, -1);
    }
}

TEST_F(PageRecordTest, classes_that_are_no_page_objects_are_refused)
{
    site.Place(item, new CTessaraObject(wxRect(1, 2, 3, 4)), "Only");
    std::string record = RecordBytes(page);
    const std::string known = ArchiveBytes(nullptr, [](wxSerialize& a) { a << wxString("CTessaraObject"); });
    const std::string other = ArchiveBytes(nullptr, [](wxSerialize& a) { a << wxString("CTessaraPage"); });
    record.replace(record.find(known), known.size(), other);
    LogCapture log;
    CTessaraPage& read = FreshItem()->m_page;
    EXPECT_FALSE(ReadRecord(read, record));
    EXPECT_EQ(read.GetObjectCount(), 0u);
    EXPECT_NE(log.Last().find("CTessaraPage"), std::string::npos);
}

TEST_F(PageRecordTest, damaged_record_fails_without_crashing)
{
    site.Place(item, new CTessaraObject(wxRect(1, 2, 3, 4)), "Only");
    FillEverySetting(page);
    const std::string record = RecordBytes(page);
    LogCapture log;
    // Every cut and a flipped byte at a spread of places.
    for (size_t cut = 0; cut < record.size(); cut += 7)
    {
        CTessaraPage& read = FreshItem()->m_page;
        EXPECT_FALSE(ReadRecord(read, record.substr(0, cut))) << cut;
    }
    for (size_t at = 0; at < record.size(); at += 13)
    {
        std::string damaged = record;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        CTessaraPage& read = FreshItem()->m_page;
        ReadRecord(read, damaged);
        EXPECT_LE(read.m_width, 32767);
        EXPECT_TRUE(read.m_activeBreakpoint >= -1 &&
                    read.m_activeBreakpoint < static_cast<int>(read.m_breakpoints.GetCount()));
    }
}

TEST_F(PageRecordTest, record_names_are_accepted_only_for_loaded_themes_and_shipped_files)
{
    ScratchFolder resources;
    const wxString oldResources = CAppContext::Get().GetResourcesFolder();
    CAppContext::Get().SetResourcesFolder(resources.Path());
    ASSERT_TRUE(wxFileName::Mkdir(resources.Path() + "/lightbox/venobox", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(resources.Path() + "/preloaders", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFFile(resources.Path() + "/preloaders/spin.gif", "w").Write("GIF89a");
    wxFFile(resources.Path() + "/secret.gif", "w").Write("GIF89a");
    CThemeArray& themes = CAppContext::Get().GetThemes();
    CTheme theme;
    theme.m_name = "Aqua";
    themes.Add(theme);

    struct Case
    {
        const char* theme;
        const char* lightbox;
        const char* preloader;
        const char* expectTheme;
        const char* expectLightbox;
        const char* expectPreloader;
    };
    const Case cases[] = {
        {"Aqua", "venobox", "spin", "Aqua", "venobox", "spin"},
        {"bootstrap", "fancybox", "", "bootstrap", "fancybox", ""},
        {"../../etc", "../../../tmp", "../secret", "bootstrap", "magnificpopup", ""},
        {"Unknown", "colorbox", "missing", "bootstrap", "magnificpopup", ""},
        {"aqua", "notalightbox", "/etc/passwd", "bootstrap", "magnificpopup", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.theme);
        CTessaraPage& source = FreshItem()->m_page;
        source.m_theme = c.theme;
        source.m_lightboxScript = c.lightbox;
        source.m_preloaderImage = c.preloader;
        CTessaraPage& read = FreshItem()->m_page;
        ASSERT_TRUE(ReadRecord(read, TableBytes(source, 1310)));
        EXPECT_EQ(read.m_theme, c.expectTheme);
        EXPECT_EQ(read.m_lightboxScript, c.expectLightbox);
        EXPECT_EQ(read.m_preloaderImage, c.expectPreloader);
    }
    themes.RemoveAt(themes.GetCount() - 1);
    CAppContext::Get().SetResourcesFolder(oldResources);
}

TEST_F(PageRecordTest, writing_leaves_the_page_at_its_breakpoint_with_every_layout_unchanged)
{
    CTessaraObject* box = site.Place(item, new CTessaraObject(wxRect(10, 20, 300, 40)), "Box");
    CBreakPoint small;
    small.m_deviceWidth = 480;
    small.m_pageWidth = 480;
    small.m_pageHeight = 900;
    page.m_breakpoints.Add(small);
    page.SelectBreakpoint(0, false, true, false);
    box->m_rect = wxRect(5, 6, 200, 30);
    box->m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    page.SelectBreakpoint(-1, false, true, false);
    page.SelectBreakpoint(0, false, true, false);

    // A save.
    const std::string first = RecordBytes(page);
    EXPECT_EQ(page.m_activeBreakpoint, 0);
    EXPECT_EQ(box->m_rect, wxRect(5, 6, 200, 30));
    EXPECT_EQ(page.m_width, 480);
    EXPECT_EQ(FirstDifference(RecordBytes(page), first), -1);

    // An undo snapshot holds the same record (its date stamped anew).
    page.SaveUndoState();
    const wxDateTime stamped = page.m_dateModified;
    const std::string afterSnapshot = RecordBytes(page);
    const std::string snapshot = StreamBytes(*page.GetUndoSnapshot(0)).substr(kHeaderSize);
    EXPECT_EQ(FirstDifference(snapshot, afterSnapshot), -1);
    page.m_dateModified = stamped;

    // A generation-style switch: the default layout, work, back.
    const int active = page.m_activeBreakpoint;
    page.SelectBreakpoint(-1, false, false, false);
    EXPECT_EQ(box->m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(page.m_width, 994);
    page.SelectBreakpoint(active, false, false, true);
    EXPECT_EQ(FirstDifference(RecordBytes(page), afterSnapshot), -1);
    EXPECT_EQ(box->m_rect, wxRect(5, 6, 200, 30));
    EXPECT_EQ(box->m_style.BackgroundColor[0], wxColour(1, 2, 3));

    // Read back, the page shows the breakpoint that was active.
    CTessaraPage& read = FreshItem()->m_page;
    read.m_activeBreakpoint = 0;
    ASSERT_TRUE(ReadRecord(read, afterSnapshot));
    EXPECT_EQ(read.m_activeBreakpoint, 0);
    EXPECT_EQ(read.GetObject(0)->m_rect, wxRect(5, 6, 200, 30));
    CTessaraPage& again = FreshItem()->m_page;
    again.m_activeBreakpoint = 0;
    ASSERT_TRUE(ReadRecord(again, RecordBytes(read)));
    EXPECT_EQ(again.m_activeBreakpoint, 0);
    EXPECT_EQ(FirstDifference(RecordBytes(again), RecordBytes(read)), -1);
}
