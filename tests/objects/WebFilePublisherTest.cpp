// The File Publisher object: its entries through the archive and a project
// file, the numbering of its file references, the copies it writes into a
// real output folder (and the names and links it refuses there), its canvas
// box, its property sheet and its edit command.
#include "objects/publish/WebFilePublisher.h"
#include "objects/publish/FilePublisherProperty.h"

#include "core/wxSerialize.h"
#include "document/TessaraPage.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

CFileItem* File(const wxString& path, const wxString& name = wxString())
{
    CFileItem* item = new CFileItem();
    item->LocalPath = path;
    item->Name = name.empty() ? GetFileName(path) : name;
    return item;
}

CFileItem* Folder(const wxString& name, std::initializer_list<CFileItem*> children = {})
{
    CFileItem* item = new CFileItem();
    item->Name = name;
    item->IsFolder = true;
    item->Children.assign(children.begin(), children.end());
    return item;
}

// The tree as text: folders as "name/{...}", files as "name=path".
std::string Describe(const CFileItemList& items)
{
    std::string text;
    for (const CFileItem* item : items)
    {
        if (!text.empty())
            text += ",";
        if (item->IsFolder)
            text += item->Name.utf8_string() + "/{" + Describe(item->Children) + "}";
        else
        {
            text += item->Name.utf8_string() + "=" + item->LocalPath.utf8_string();
            if (!item->Children.empty())
                text += "{" + Describe(item->Children) + "}";
        }
    }
    return text;
}

std::string WriteRecord(CTessaraObject& object, const wxString& projectFolder = wxString())
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        archive.SetProjectFolder(projectFolder);
        object.Serialize(archive);
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

bool ReadRecord(CTessaraObject& object, const std::string& bytes, const wxString& projectFolder = wxString())
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize archive(in);
    archive.SetProjectFolder(projectFolder);
    return object.Serialize(archive) && archive.IsOk();
}

// The error texts the object hands over, one a line.
std::string TakeErrors(CTessaraObject& object)
{
    wxArrayString errors;
    object.TakeWriteErrors(errors);
    std::string text;
    for (const wxString& error : errors)
        text += error.utf8_string() + "\n";
    return text;
}

bool IsLink(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

// ---------------------------------------------------------------------------
// Kind and defaults

TEST(WebFilePublisher, IsCreatedByClassNameWithItsDefaults)
{
    for (const char* name : {"CWebFilePublisher", "CFileItem", "wxFilePublisherProperty"})
    {
        wxObject* created = wxCreateDynamicObject(name);
        EXPECT_NE(created, nullptr) << name;
        delete created;
    }
    CWebFilePublisher object(wxRect(1, 2, 300, 80));
    EXPECT_EQ(object.GetTypeName(), "FilePublisher");
    EXPECT_EQ(object.GetType(), 29);
    EXPECT_FALSE(object.HasWrapper());
    EXPECT_TRUE(object.GetHTML(false, false).empty());
    EXPECT_TRUE(object.m_hideGeneralOpacity && object.m_hideGeneralClass && object.m_hideGeneralUseTheme);
    EXPECT_EQ(object.m_textAlign, 0);
    EXPECT_EQ(object.m_verticalAlign, 0);
    EXPECT_EQ(object.m_rect, wxRect(1, 2, 300, 80));
}

// ---------------------------------------------------------------------------
// Archive

TEST(WebFilePublisher, RecordRoundTripKeepsTheTreeAndFieldsInOrder)
{
    CWebFilePublisher object(wxRect(5, 6, 70, 80));
    object.m_name = "files";
    object.Description = wxString::FromUTF8("Downloads – für Kunden");
    object.NoFileReferences = true;
    object.Items = {File("/data/a.pdf"), Folder("docs", {File("/data/b.txt"), Folder("img", {File("/x/c.png")})}),
                    Folder(""), File("/data/d.js", "shown-name")};
    object.Items[0]->Children.push_back(File("/data/under-file.txt"));

    const std::string bytes = WriteRecord(object);
    CWebFilePublisher read;
    ASSERT_TRUE(ReadRecord(read, bytes));
    EXPECT_EQ(Describe(read.Items), Describe(object.Items));
    EXPECT_EQ(read.Description, object.Description);
    EXPECT_TRUE(read.NoFileReferences);
    EXPECT_EQ(read.m_name, "files");
    EXPECT_EQ(read.m_rect, object.m_rect);
    // Written again, the record is the same bytes.
    EXPECT_EQ(WriteRecord(read), bytes);

    // Read twice into the same object, the entries are replaced, not added.
    ASSERT_TRUE(ReadRecord(read, bytes));
    EXPECT_EQ(read.Items.size(), 4u);
}

TEST(WebFilePublisher, RecordEndingBeforeTheEntryCountGivesNoEntries)
{
    CWebFilePublisher object;
    object.Description = "kept";
    object.Items = {File("/data/a.pdf")};
    std::string bytes = WriteRecord(object);
    // Cut after the description and the flag: drop the count and the entry.
    CWebFilePublisher empty;
    empty.Description = "kept";
    empty.NoFileReferences = false;
    const std::string prefix = WriteRecord(empty);
    const std::string countItem("i\x04\x00\x00\x00\x00", 6);
    ASSERT_EQ(prefix.substr(prefix.size() - countItem.size()), countItem);
    bytes = prefix.substr(0, prefix.size() - countItem.size());

    CWebFilePublisher read;
    read.Items = {File("/old.txt")};
    LogCapture log;
    ReadRecord(read, bytes);
    EXPECT_TRUE(read.Items.empty());
    EXPECT_EQ(read.Description, "kept");
}

TEST(WebFilePublisher, LocalPathsAreStoredRelativeToTheProjectFolder)
{
    ScratchFolder folder;
    const wxString project = folder.MakeFolder("site");
    const wxString file = folder.Write("site/assets/logo.svg", "<svg/>");

    CWebFilePublisher object;
    object.Items = {Folder("media", {File(file)})};
    const std::string bytes = WriteRecord(object, project);
    const std::string stored = wxString("assets/logo.svg").utf8_string();
    std::string utf16;
    for (char c : stored)
        utf16 += std::string(1, '\0') + c;
    EXPECT_NE(bytes.find(utf16), std::string::npos);
    EXPECT_EQ(bytes.find(file.utf8_string().substr(0, 8)), std::string::npos);

    CWebFilePublisher read;
    ASSERT_TRUE(ReadRecord(read, bytes, project));
    ASSERT_EQ(read.Items.size(), 1u);
    ASSERT_EQ(read.Items[0]->Children.size(), 1u);
    EXPECT_EQ(read.Items[0]->Children[0]->LocalPath, file);

    // Without a project folder (clipboard, undo without a saved project) the
    // path goes through unchanged.
    CWebFilePublisher plain;
    ASSERT_TRUE(ReadRecord(plain, WriteRecord(object)));
    EXPECT_EQ(plain.Items[0]->Children[0]->LocalPath, file);
}

TEST(WebFilePublisher, ProjectFileRoundTripKeepsTheEntries)
{
    ScratchFolder folder;
    const wxString file = folder.Write("site/files/terms.pdf", "%PDF");
    ObjectTestSite site;
    site.document.m_projectPath = folder.File("site/shop.cvl");
    CTessaraPageItem* page = site.AddItem("index");
    auto* object = site.Place(page, new CWebFilePublisher(wxRect(0, 0, 200, 60)), "publisher");
    object->Items = {Folder("legal", {File(file)})};
    object->Description = "Terms";

    wxMemoryOutputStream out;
    site.document.SaveObject(out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    const wxString path = folder.File("site/shop.cvl");
    {
        wxFFile written(path, "wb");
        written.Write(bytes.data(), bytes.size());
    }

    CTessaraDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    ASSERT_EQ(reread.m_pageItems.size(), 1u);
    ASSERT_EQ(reread.m_pageItems[0]->m_page.GetObjectCount(), 1u);
    auto* read = dynamic_cast<CWebFilePublisher*>(reread.m_pageItems[0]->m_page.GetObject(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Describe(read->Items), Describe(object->Items));
    EXPECT_EQ(read->Description, "Terms");
}

TEST(WebFilePublisher, deeply_nested_tree_is_read_without_exhausting_the_stack)
{
    // A crafted record nests far deeper than any folder on disk; reading,
    // copying and deleting it must not recurse per level.
    CWebFilePublisher object;
    CFileItem* top = Folder("d");
    CFileItem* level = top;
    for (int i = 0; i < 200000; ++i)
    {
        level->Children.push_back(Folder("d"));
        level = level->Children.back();
    }
    level->Children.push_back(File("/deep/file.txt"));
    object.Items = {top, File("/after.txt")};
    const std::string bytes = WriteRecord(object);

    CWebFilePublisher read;
    LogCapture log;
    ASSERT_TRUE(ReadRecord(read, bytes));
    ASSERT_EQ(read.Items.size(), 2u);
    EXPECT_EQ(read.Items[1]->LocalPath, "/after.txt");
    int depth = 0;
    for (const CFileItem* walk = read.Items[0]; !walk->Children.empty(); walk = walk->Children[0])
        ++depth;
    EXPECT_EQ(depth, CFileItem::MaxDepth - 1);
    EXPECT_FALSE(log.Messages().empty());

    CFileItem copy(*object.Items[0]);
    EXPECT_EQ(copy.Children.size(), 1u);
}

// ---------------------------------------------------------------------------
// File references

TEST(WebFilePublisher, FileEntriesAreNumberedDepthFirst)
{
    CWebFilePublisher object;
    object.Items = {File("/a/A.txt"), Folder("F", {File("/b/B.txt"), Folder("G", {File("/c/C.txt")})}),
                    File("/d/D.txt")};
    ASSERT_EQ(object.GetFileCount(), 4);
    const char* expected[] = {"/a/A.txt", "/b/B.txt", "/c/C.txt", "/d/D.txt"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(object.GetFile(i), expected[i]) << i;
    EXPECT_EQ(object.GetFile(4), "");
    EXPECT_EQ(object.GetFile(-1), "");

    object.m_publishPending2 = false;
    object.SetFile(2, "/new/renamed.png");
    const CFileItem* c = object.Items[1]->Children[1]->Children[0];
    EXPECT_EQ(c->LocalPath, "/new/renamed.png");
    EXPECT_EQ(c->Name, "renamed.png");
    EXPECT_TRUE(object.m_publishPending1);
    EXPECT_FALSE(object.m_publishPending2);

    object.m_publishPending1 = false;
    object.SetFile(9, "/nowhere.txt");
    EXPECT_FALSE(object.m_publishPending1);

    object.NoFileReferences = true;
    EXPECT_EQ(object.GetFileCount(), 0);
}

// ---------------------------------------------------------------------------
// Output

TEST(WebFilePublisher, WritesFolderTreesAsByteIdenticalCopies)
{
    ScratchFolder source;
    ScratchFolder output;
    const std::string pdf = filebytes::Payload(70000, 1);
    const std::string png = filebytes::Payload(3000, 2);
    const wxString a = source.Write("in/a.pdf", pdf);
    const wxString b = source.Write("in/deep/b.png", png);
    const wxString hidden = source.Write("in/.htaccess", "Deny from all");
    const wxString flat = source.Write("in/flat.css", "p{}");
    const wxString first = source.Write("one/same.txt", "first");
    const wxString second = source.Write("two/same.txt", "second");

    CWebFilePublisher object;
    object.Items = {Folder("docs", {File(a), Folder("img", {File(b)})}), Folder("", {File(flat, "another-name.css")}),
                    File(hidden), Folder("x", {Folder("y", {Folder("z", {File(first), File(second)})})})};
    ASSERT_TRUE(object.WriteFiles(output.Path(), false));

    EXPECT_EQ(filebytes::ReadAll(output.File("docs/a.pdf")), pdf);
    EXPECT_EQ(filebytes::ReadAll(output.File("docs/img/b.png")), png);
    EXPECT_EQ(filebytes::ReadAll(output.File("flat.css")), "p{}");
    EXPECT_FALSE(wxFileExists(output.File("another-name.css")));
    EXPECT_EQ(filebytes::ReadAll(output.File(".htaccess")), "Deny from all");
    EXPECT_EQ(filebytes::ReadAll(output.File("x/y/z/same.txt")), "second");

    // Nothing else is left behind in the output folder.
    wxArrayString all;
    wxDir::GetAllFiles(output.Path(), &all, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_EQ(all.size(), 5u);
}

TEST(WebFilePublisher, EmptyListWritesNothing)
{
    ScratchFolder output;
    CWebFilePublisher object;
    EXPECT_TRUE(object.WriteFiles(output.Path(), true));
    wxArrayString all;
    wxDir::GetAllFiles(output.Path(), &all, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_TRUE(all.empty());
}

TEST(WebFilePublisher, folder_names_that_leave_the_output_folder_are_refused)
{
    const char* names[] = {"..", ".", "../escape", "a/b", "a\\b", "/tmp", "~", "~user"};
    for (const char* name : names)
    {
        ScratchFolder root;
        const wxString output = root.MakeFolder("out");
        const wxString source = root.Write("src/secret.txt", "data");
        const wxString good = root.Write("src/good.txt", "good");

        CWebFilePublisher object;
        object.Items = {Folder(wxString::FromUTF8(name), {File(source)}), File(good)};
        EXPECT_FALSE(object.WriteFiles(output, false)) << name;
        const std::string errors = TakeErrors(object);
        EXPECT_NE(errors.find(name), std::string::npos) << errors;
        // Nothing landed beside the output folder or at its top except the
        // good entry, which is still written.
        EXPECT_FALSE(wxFileExists(root.File("secret.txt"))) << name;
        EXPECT_FALSE(wxFileExists(output + "/secret.txt")) << name;
        EXPECT_TRUE(wxFileExists(output + "/good.txt")) << name;
    }
}

TEST(WebFilePublisher, file_that_cannot_be_copied_fails_with_its_name)
{
    ScratchFolder output;
    ScratchFolder source;
    const wxString good = source.Write("good.txt", "good");
    CWebFilePublisher object;
    object.Items = {File(source.File("missing.pdf")), File(good), File(wxString(), "no-path"),
                    File(source.Path() + "/..", "up")};
    EXPECT_FALSE(object.WriteFiles(output.Path(), false));
    const std::string errors = TakeErrors(object);
    EXPECT_NE(errors.find(source.Path().utf8_string() + "/.."), std::string::npos) << errors;
    EXPECT_NE(errors.find("missing.pdf"), std::string::npos) << errors;
    EXPECT_NE(errors.find("no-path"), std::string::npos) << errors;
    // Taken once: the next caller finds them gone, and a sound run keeps none.
    EXPECT_EQ(TakeErrors(object), "");
    object.Items = {File(good)};
    EXPECT_TRUE(object.WriteFiles(output.Path(), false));
    EXPECT_EQ(TakeErrors(object), "");
    EXPECT_EQ(filebytes::ReadAll(output.File("good.txt")), "good");
    EXPECT_FALSE(wxFileExists(output.File("missing.pdf")));
}

TEST(WebFilePublisher, link_in_the_output_is_replaced_not_written_through)
{
    ScratchFolder root;
    const wxString output = root.MakeFolder("out");
    const wxString outside = root.Write("outside/victim.txt", "untouched");
    const wxString source = root.Write("src/victim.txt", "published");
    root.MakeFolder("outside/dir");
    ASSERT_EQ(::symlink(outside.fn_str(), (output + "/victim.txt").fn_str()), 0);
    ASSERT_EQ(::symlink(root.File("outside/dir").fn_str(), (output + "/linked").fn_str()), 0);

    CWebFilePublisher object;
    object.Items = {File(source), Folder("linked", {File(source)})};
    EXPECT_FALSE(object.WriteFiles(output, false));
    EXPECT_EQ(filebytes::ReadAll(outside), "untouched");
    EXPECT_FALSE(IsLink(output + "/victim.txt"));
    EXPECT_EQ(filebytes::ReadAll(output + "/victim.txt"), "published");
    EXPECT_FALSE(wxFileExists(root.File("outside/dir/victim.txt")));
    const std::string errors = TakeErrors(object);
    EXPECT_NE(errors.find("linked"), std::string::npos) << errors;
}

// ---------------------------------------------------------------------------
// Clone

TEST(WebFilePublisher, CloneOwnsADeepCopy)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    auto* object = site.Place(page, new CWebFilePublisher(wxRect(3, 4, 100, 50)), "source");
    object->Description = "note";
    object->NoFileReferences = true;
    object->m_htmlBeforeTag = "<!-- b -->";
    object->m_htmlInsideTag = "data-x";
    object->m_htmlAfterTag = "<!-- a -->";
    object->m_groupId = 7;
    object->m_locked = true;
    object->m_visible = false;
    object->m_containerId = 12;
    object->Items = {Folder("f", {File("/a.txt")})};

    auto* copy = dynamic_cast<CWebFilePublisher*>(object->Clone(&site.document, page));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(page->m_page.GetObjectCount(), 2u);
    EXPECT_EQ(copy->m_rect, object->m_rect);
    EXPECT_EQ(copy->Description, "note");
    EXPECT_TRUE(copy->NoFileReferences);
    EXPECT_EQ(copy->m_htmlBeforeTag, "<!-- b -->");
    EXPECT_EQ(copy->m_htmlInsideTag, "data-x");
    EXPECT_EQ(copy->m_htmlAfterTag, "<!-- a -->");
    EXPECT_EQ(copy->m_id, object->m_id);
    EXPECT_EQ(copy->m_containerId, 12);
    EXPECT_EQ(copy->m_name, "source");
    EXPECT_EQ(copy->m_groupId, 7);
    EXPECT_TRUE(copy->m_locked);
    EXPECT_FALSE(copy->m_visible);
    EXPECT_EQ(Describe(copy->Items), Describe(object->Items));

    copy->Items[0]->Children[0]->LocalPath = "/changed.txt";
    EXPECT_EQ(object->Items[0]->Children[0]->LocalPath, "/a.txt");
}

// ---------------------------------------------------------------------------
// Canvas

TEST(WebFilePublisher, DrawsTheBoxTitleAndDescription)
{
    struct Case
    {
        wxRect rect;
        wxString description;
    } cases[] = {{wxRect(10, 10, 200, 40), wxString()},
                 {wxRect(10, 10, 200, 40), wxS("too low to show")},
                 {wxRect(10, 10, 200, 120), wxS("Extra downloads")},
                 {wxRect(10, 10, 2, 2), wxS("tiny")}};
    for (const Case& c : cases)
    {
        wxBitmap bitmap(240, 160, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CWebFilePublisher object(c.rect);
        object.Description = c.description;
        object.Draw(dc);
        dc.SelectObject(wxNullBitmap);

        const wxImage image = bitmap.ConvertToImage();
        const wxRect& r = c.rect;
        // Outline at the corner, fill just inside, untouched outside.
        // Within a few steps: the toolkit's drawing may round a channel.
        auto near = [&image](int x, int y, const wxColour& colour)
        {
            return std::abs(image.GetRed(x, y) - colour.Red()) <= 6 &&
                   std::abs(image.GetGreen(x, y) - colour.Green()) <= 6 &&
                   std::abs(image.GetBlue(x, y) - colour.Blue()) <= 6;
        };
        EXPECT_TRUE(near(r.x, r.y, wxColour(174, 182, 188)))
            << int(image.GetRed(r.x, r.y)) << "," << int(image.GetGreen(r.x, r.y)) << ","
            << int(image.GetBlue(r.x, r.y));
        if (r.width > 4)
        {
            EXPECT_TRUE(near(r.x + 2, r.y + 2, wxColour(246, 246, 246)));
            int dark = 0;
            int darkLowerHalf = 0;
            for (int y = r.y; y < r.GetBottom(); ++y)
                for (int x = r.x; x < r.GetRight(); ++x)
                    if (image.GetRed(x, y) < 150)
                    {
                        ++dark;
                        if (y > r.y + r.height / 2 + 4)
                            ++darkLowerHalf;
                    }
            EXPECT_GT(dark, 20) << "the title is drawn";
            // The description sits in the band below the middle only when
            // the box is high enough.
            if (r.height >= 50 && !c.description.empty())
            {
                EXPECT_GT(darkLowerHalf, 20);
            }
        }
        EXPECT_EQ(image.GetRed(r.GetRight() + 3, r.y), 255);
        EXPECT_EQ(image.GetRed(r.x, r.GetBottom() + 3), 255);
    }
}

// ---------------------------------------------------------------------------
// Property sheet and edit command

class WebFilePublisherSheet : public PropertyGridFixture
{
protected:
    void TearDown() override
    {
        wxFilePublisherProperty::SetItemsEditor(nullptr);
        PropertyGridFixture::TearDown();
    }
};

TEST_F(WebFilePublisherSheet, SheetShowsDescriptionAndFilesWithoutOpacityClassOrTheme)
{
    CWebFilePublisher object;
    object.Description = "Docs";
    object.Items = {File("/a.txt")};
    object.CreateProperties(grid);
    EXPECT_EQ(grid->GetProperty("Opacity"), nullptr);
    EXPECT_EQ(grid->GetProperty("Class"), nullptr);
    EXPECT_EQ(grid->GetProperty("Use Theme"), nullptr);
    ASSERT_NE(grid->GetProperty("Miscellaneous"), nullptr);
    ASSERT_NE(grid->GetProperty("Description"), nullptr);
    EXPECT_EQ(grid->GetProperty("Description")->GetValueAsString(), "Docs");

    auto* files = dynamic_cast<wxFilePublisherProperty*>(grid->GetProperty("Files"));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetValueAsString(), "(Collection)");
    EXPECT_TRUE(files->HasFlag(wxPG_PROP_NOEDITOR));
    EXPECT_EQ(files->GetAttribute(wxPG_ATTR_HINT).GetString(), "Click the button to add/remove files");
    ASSERT_EQ(files->m_items.size(), 1u);
    EXPECT_NE(files->m_items[0], object.Items[0]);
}

TEST_F(WebFilePublisherSheet, FilesButtonEditsACopyAndTheChangeReachesTheObject)
{
    CWebFilePublisher object;
    object.Items = {File("/a.txt")};
    object.CreateProperties(grid);
    auto* files = dynamic_cast<wxFilePublisherProperty*>(grid->GetProperty("Files"));
    ASSERT_NE(files, nullptr);

    // Cancel: nothing changes, no change is reported.
    bool answer = false;
    wxWindow* parentSeen = nullptr;
    wxFilePublisherProperty::SetItemsEditor(
        [&](wxWindow* parent, CFileItemList& items)
        {
            parentSeen = parent;
            items.push_back(File("/added.txt"));
            return answer;
        });
    CPropertyServices::Get().SetMainFrameProvider([this]() -> wxWindow* { return frame; });
    ASSERT_TRUE(PressButton(files));
    EXPECT_EQ(parentSeen, frame);
    EXPECT_EQ(files->m_items.size(), 1u);
    EXPECT_EQ(changes, 0);

    answer = true;
    ASSERT_TRUE(PressButton(files));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(files->m_items.size(), 2u);
    EXPECT_EQ(object.Items.size(), 1u);

    object.m_publishPending1 = false;
    EXPECT_TRUE(object.OnPropertyChanged(files));
    EXPECT_EQ(Describe(object.Items), "a.txt=/a.txt,added.txt=/added.txt");
    EXPECT_NE(object.Items[1], files->m_items[1]);
    EXPECT_TRUE(object.m_publishPending1);

    wxPGProperty* description = grid->GetProperty("Description");
    description->SetValueFromString("Shown on the canvas");
    EXPECT_TRUE(object.OnPropertyChanged(description));
    EXPECT_EQ(object.Description, "Shown on the canvas");
}

TEST_F(WebFilePublisherSheet, EditTakesTheListOnlyOnOk)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    auto* object = site.Place(page, new CWebFilePublisher(wxRect(0, 0, 100, 50)), "publisher");
    object->Items = {File("/a.txt")};
    site.document.Modify(false);
    page->m_page.SetModified(false);
    object->m_publishPending1 = false;
    const size_t undo = page->m_page.GetUndoCount();

    bool answer = false;
    wxFilePublisherProperty::SetItemsEditor(
        [&](wxWindow*, CFileItemList& items)
        {
            DeleteFileItems(items);
            items.push_back(Folder("new", {File("/b.txt")}));
            return answer;
        });
    object->Edit();
    EXPECT_EQ(Describe(object->Items), "a.txt=/a.txt");
    EXPECT_FALSE(site.document.IsModified());
    EXPECT_FALSE(object->m_publishPending1);
    EXPECT_EQ(page->m_page.GetUndoCount(), undo);

    answer = true;
    object->Edit();
    EXPECT_EQ(Describe(object->Items), "new/{b.txt=/b.txt}");
    EXPECT_TRUE(site.document.IsModified());
    EXPECT_TRUE(object->m_publishPending1);
    EXPECT_EQ(page->m_page.GetUndoCount(), undo + 1);
}
