// The file-type choice of a publish run: which files a filter text lets
// through, and how ticked categories and the stored text turn into each other.
#include "output/publish/PublishFileTypes.h"

#include <gtest/gtest.h>

namespace
{
struct FilterCase
{
    const char* filter;
    const char* fileName;
    bool passes;
};

class PublishFileFilterTest : public testing::TestWithParam<FilterCase>
{
};

TEST_P(PublishFileFilterTest, whole_extensions_pass_and_parts_of_longer_ones_do_not)
{
    const FilterCase& c = GetParam();
    const CPublishFileFilter filter(wxString::FromUTF8(c.filter));
    EXPECT_EQ(c.passes, filter.Matches(wxString::FromUTF8(c.fileName)))
        << "filter \"" << c.filter << "\", file \"" << c.fileName << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PublishFileFilterTest,
    testing::Values(
        // No extension named: everything passes.
        FilterCase{"", "index.html", true}, FilterCase{"", "README", true}, FilterCase{" , ", "data.json", true},
        // Whole extensions only.
        FilterCase{"js", "app.js", true}, FilterCase{"js", "data.json", false},
        FilterCase{"json, riv", "app.js", false}, FilterCase{"html, php, css", "page.htm", false},
        FilterCase{"html, php, css", "page.html", true}, FilterCase{"html, php, css", "style.css", true},
        FilterCase{"jpg, jpeg, png, gif, webp", "a.jpe", false},
        FilterCase{"jpg, jpeg, png, gif, webp", "a.jpeg", true}, FilterCase{"zip, rar, 7z", "b.z", false},
        FilterCase{"mp4, webm, ogv", "clip.ogg", false}, FilterCase{"mp3, ogg, wav", "clip.ogg", true},
        // The file's extension counts in lower case; the filter as written.
        FilterCase{"jpg", "PHOTO.JPG", true}, FilterCase{"js", "Lib.Js", true}, FilterCase{"JPG", "photo.jpg", false},
        FilterCase{"JPG", "photo.JPG", false},
        // Pieces are trimmed and lose their quotes.
        FilterCase{"'js' ,  pdf  ", "app.js", true}, FilterCase{"'js' ,  pdf  ", "doc.pdf", true},
        // Only the last extension of the last path component counts.
        FilterCase{"js", "scripts/app.min.js", true}, FilterCase{"js", "js/app.json", false},
        FilterCase{"gz", "backup.tar.gz", true}, FilterCase{"tar", "backup.tar.gz", false},
        FilterCase{"js", "folder.js/readme", false},
        // A name without an extension names no chosen type.
        FilterCase{"html, php, css", "README", false}, FilterCase{"html, php, css", ".htaccess", false},
        FilterCase{"html, php, css", "trailing.", false}));

TEST(PublishFileFilter, an_empty_filter_is_reported_empty)
{
    EXPECT_TRUE(CPublishFileFilter().IsEmpty());
    EXPECT_TRUE(CPublishFileFilter(wxS(",, ,")).IsEmpty());
    EXPECT_FALSE(CPublishFileFilter(wxS("pdf")).IsEmpty());
}

TEST(PublishFileTypes, categories_list_their_extensions_in_order)
{
    ASSERT_EQ(8u, PublishFileTypes::GetCategoryCount());
    const wxArrayString labels = PublishFileTypes::GetCategoryLabels();
    EXPECT_EQ(wxS("Animation Files (json, riv)"), labels[0]);
    EXPECT_EQ(wxS("Zip Files (zip, rar, 7z)"), labels[7]);
    const wxArrayString image = PublishFileTypes::GetLabelExtensions(labels[3]);
    ASSERT_EQ(5u, image.size());
    EXPECT_EQ(wxS("jpg"), image[0]);
    EXPECT_EQ(wxS("webp"), image[4]);
    EXPECT_EQ(wxS("No brackets"), PublishFileTypes::GetLabelExtensionText(wxS("No brackets")));
}

struct ApplyCase
{
    const char* stored;
    std::vector<bool> checked;
    const char* collected;
};

class PublishFileTypesApplyTest : public testing::TestWithParam<ApplyCase>
{
};

TEST_P(PublishFileTypesApplyTest, stored_text_ticks_categories_and_comes_back_rebuilt)
{
    const ApplyCase& c = GetParam();
    const wxArrayString labels = PublishFileTypes::GetCategoryLabels();
    const std::vector<bool> checked = PublishFileTypes::ApplyFileTypes(wxString::FromUTF8(c.stored), labels);
    EXPECT_EQ(c.checked, checked) << "stored \"" << c.stored << "\"";
    EXPECT_EQ(wxString::FromUTF8(c.collected), PublishFileTypes::CollectFileTypes(checked, labels));
}

const bool X = true;
const bool o = false;

INSTANTIATE_TEST_SUITE_P(
    Table, PublishFileTypesApplyTest,
    testing::Values(ApplyCase{"", {o, o, o, o, o, o, o, o}, ""},
                    ApplyCase{"jpg", {o, o, o, X, o, o, o, o}, "jpg, jpeg, png, gif, webp"},
                    ApplyCase{"html, php, css, js", {o, o, X, o, X, o, o, o}, "html, php, css, js"},
                    // Letter case counts when ticking.
                    ApplyCase{"JPG, Mp3", {o, o, o, o, o, o, o, o}, ""},
                    ApplyCase{"'js'", {o, o, o, o, X, o, o, o}, "js"},
                    ApplyCase{"txt, xml", {o, o, o, o, o, o, o, o}, ""},
                    // "js" ticks JavaScript, not the animation files' json.
                    ApplyCase{"js", {o, o, o, o, X, o, o, o}, "js"},
                    ApplyCase{"json", {X, o, o, o, o, o, o, o}, "json, riv"},
                    ApplyCase{"7z, pdf , wav", {o, X, o, o, o, X, o, X}, "mp3, ogg, wav, pdf, zip, rar, 7z"}));

TEST(PublishFileTypes, every_category_collects_all_21_extensions_in_order)
{
    const wxArrayString labels = PublishFileTypes::GetCategoryLabels();
    const wxString all = PublishFileTypes::CollectFileTypes(std::vector<bool>(8, true), labels);
    EXPECT_EQ(wxS("json, riv, mp3, ogg, wav, html, php, css, jpg, jpeg, png, gif, webp, js, pdf, mp4, webm, ogv, "
                  "zip, rar, 7z"),
              all);
    EXPECT_EQ(std::vector<bool>(8, true), PublishFileTypes::ApplyFileTypes(all, labels));
}
} // namespace
