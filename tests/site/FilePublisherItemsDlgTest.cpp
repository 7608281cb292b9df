// The File Publisher's items dialog in a real window: the tree built from
// the list and read back, entries added from real files and folders (links
// that lead out of a chosen folder left out), new folders, renaming,
// removing, pasting through the real clipboard, dropping, moving inside the
// tree, the context menu, and the whole modal run through the registered
// editor.
#include "site/publish/FilePublisherItemsDlg.h"

#include "objects/publish/FilePublisherProperty.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Answers every modal dialog without showing it.
class ModalAnswer : public wxModalDialogHook
{
public:
    std::function<int(wxDialog*)> onShow;
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
            messages.push_back(box->GetMessage());
        return onShow ? onShow(dialog) : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Answers a text prompt with the text and OK, anything else with the id.
std::function<int(wxDialog*)> TypeText(const wxString& text, int otherAnswer = wxID_CANCEL)
{
    return [text, otherAnswer](wxDialog* dialog)
    {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
        {
            entry->SetValue(text);
            return text.empty() ? int(wxID_CANCEL) : int(wxID_OK);
        }
        return otherAnswer;
    };
}

wxArrayString Paths(std::initializer_list<wxString> paths)
{
    wxArrayString list;
    for (const wxString& path : paths)
        list.Add(path);
    return list;
}

CFileItem* Entry(const wxString& name, const wxString& path, bool folder,
                 std::initializer_list<CFileItem*> children = {})
{
    CFileItem* item = new CFileItem();
    item->Name = name;
    item->LocalPath = path;
    item->IsFolder = folder;
    item->Children.assign(children.begin(), children.end());
    return item;
}

class FilePublisherItemsDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Owner"));
        frame->Show();
        dialog = new CFilePublisherItemsDlg(frame);
        dialog->Show();
        tree = dialog->GetTree();
        modal.Register();
    }
    void TearDown() override
    {
        modal.Unregister();
        wxFilePublisherProperty::SetItemsEditor(nullptr);
        dialog->Destroy();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    void Press(wxWindowID id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(nullptr, button);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // The tree below an item as text: "label/{...}" for folders, "label" for
    // files, children of files in braces too.
    std::string Describe(const wxTreeItemId& parent) const
    {
        std::string text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
        {
            if (!text.empty())
                text += ",";
            const CFilePublisherItemData* data = dialog->GetItemData(child);
            text += tree->GetItemText(child).utf8_string();
            if (data && data->IsFolder)
                text += "/";
            if (tree->HasChildren(child) || (data && data->IsFolder))
                text += "{" + Describe(child) + "}";
        }
        return text;
    }
    std::string Tree() const { return Describe(tree->GetRootItem()); }

    // The child of the parent with that label.
    wxTreeItemId Child(const wxTreeItemId& parent, const wxString& label) const
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
            if (tree->GetItemText(child) == label)
                return child;
        return wxTreeItemId();
    }

    // A small list: docs/{a.txt, img/{b.png}}, c.css.
    void FillSample()
    {
        dialog->m_Items = {
            Entry("docs", "", true,
                  {Entry("a.txt", "/src/a.txt", false), Entry("img", "", true, {Entry("b.png", "/src/b.png", false)})}),
            Entry("c.css", "/src/c.css", false)};
        dialog->FillTree();
    }

    wxFrame* frame = nullptr;
    CFilePublisherItemsDlg* dialog = nullptr;
    wxTreeCtrl* tree = nullptr;
    ModalAnswer modal;
};

} // namespace

TEST_F(FilePublisherItemsDlgTest, TreeIsBuiltFromTheListAndReadBack)
{
    dialog->m_Items = {
        Entry("docs", "", true,
              {Entry("a.txt", "/src/a.txt", false), Entry("img", "", true, {Entry("b.png", "/src/b.png", false)})}),
        Entry("shown", "/src/real-name.css", false, {Entry("under-file", "", true)}), Entry("", "", true)};
    dialog->FillTree();

    const wxTreeItemId root = tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(tree->GetItemText(root), "Files");
    EXPECT_TRUE(tree->IsExpanded(root));
    EXPECT_EQ(tree->GetItemImage(root), CFilePublisherItemsDlg::ImageFolder);
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png}},shown{under-file/{}},/{}");
    EXPECT_EQ(tree->GetItemImage(Child(root, "shown")), CFilePublisherItemsDlg::ImageFile);
    EXPECT_NE(tree->GetImageList(), nullptr);

    dialog->CollectItems();
    ASSERT_EQ(dialog->m_Items.size(), 3u);
    const CFileItem* shown = dialog->m_Items[1];
    EXPECT_EQ(shown->Name, "shown");
    EXPECT_EQ(shown->LocalPath, "/src/real-name.css");
    EXPECT_FALSE(shown->IsFolder);
    ASSERT_EQ(shown->Children.size(), 1u);
    EXPECT_TRUE(shown->Children[0]->IsFolder);
    ASSERT_EQ(dialog->m_Items[0]->Children.size(), 2u);
    EXPECT_EQ(dialog->m_Items[0]->Children[1]->Children[0]->LocalPath, "/src/b.png");
}

TEST_F(FilePublisherItemsDlgTest, AddedFilesGoIntoTheFolderOfTheSelection)
{
    FillSample();
    const wxTreeItemId root = tree->GetRootItem();
    const wxTreeItemId docs = Child(root, "docs");

    struct Case
    {
        wxTreeItemId select;
        const char* expected;
    } cases[] = {
        {wxTreeItemId(), "docs/{a.txt,img/{b.png}},c.css,n.txt,n.txt"},
        {docs, "docs/{a.txt,img/{b.png},n.txt,n.txt},c.css"},
        {Child(docs, "a.txt"), "docs/{a.txt,img/{b.png},n.txt,n.txt},c.css"},
    };
    for (const Case& c : cases)
    {
        tree->DeleteAllItems();
        FillSample();
        const wxTreeItemId newRoot = tree->GetRootItem();
        wxTreeItemId select;
        if (c.select.IsOk())
        {
            const wxTreeItemId newDocs = Child(newRoot, "docs");
            select = tree->GetItemText(c.select) == "docs" ? newDocs : Child(newDocs, "a.txt");
            tree->SelectItem(select);
        }
        else
            tree->UnselectAll();
        dialog->AddFiles(Paths({wxS("/somewhere/n.txt"), wxS("/elsewhere/n.txt")}));
        EXPECT_EQ(Tree(), c.expected);
    }
}

TEST_F(FilePublisherItemsDlgTest, links_leading_out_of_an_added_folder_are_left_out)
{
    ScratchFolder root;
    const wxString chosen = root.MakeFolder("site-extras");
    root.Write("site-extras/.htaccess", "x");
    root.Write("site-extras/js/app.js", "x");
    root.Write("site-extras/js/lib/util.js", "x");
    root.MakeFolder("site-extras/empty");
    const wxString secret = root.Write("private/id_rsa", "key");
    ASSERT_EQ(::symlink(secret.fn_str(), root.File("site-extras/key").fn_str()), 0);
    ASSERT_EQ(::symlink(root.File("private").fn_str(), root.File("site-extras/private-dir").fn_str()), 0);
    ASSERT_EQ(::symlink(root.File("site-extras/js/app.js").fn_str(), root.File("site-extras/latest.js").fn_str()), 0);
    ASSERT_EQ(::symlink(chosen.fn_str(), root.File("site-extras/js/loop").fn_str()), 0);

    dialog->FillTree();
    const wxTreeItemId folder = dialog->AddFolder(chosen);
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(tree->GetSelection(), folder);
    EXPECT_TRUE(tree->IsExpanded(folder));

    dialog->CollectItems();
    ASSERT_EQ(dialog->m_Items.size(), 1u);
    const CFileItem* added = dialog->m_Items[0];
    EXPECT_EQ(added->Name, "site-extras");
    EXPECT_TRUE(added->IsFolder);
    EXPECT_TRUE(added->LocalPath.empty());

    std::vector<std::string> names;
    std::string paths;
    ForEachFileItem(added->Children,
                    [&](CFileItem* item)
                    {
                        names.push_back(item->Name.utf8_string() + (item->IsFolder ? "/" : ""));
                        paths += item->LocalPath.utf8_string() + ";";
                        return true;
                    });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{".htaccess", "app.js", "empty/", "js/", "latest.js", "lib/", "util.js"}));
    EXPECT_EQ(paths.find("id_rsa"), std::string::npos);
    EXPECT_EQ(paths.find("private"), std::string::npos);
    EXPECT_NE(paths.find(root.File("site-extras/js/lib/util.js").utf8_string()), std::string::npos);
}

TEST_F(FilePublisherItemsDlgTest, NewFolderGoesIntoTheFolderOfTheSelection)
{
    FillSample();
    const wxTreeItemId docs = Child(tree->GetRootItem(), "docs");
    tree->SelectItem(Child(docs, "a.txt"));

    modal.onShow = TypeText("assets");
    Press(CFilePublisherItemsDlg::ID_NEW_FOLDER);
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png},assets/{}},c.css");
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "assets");

    modal.onShow = TypeText("");
    Press(CFilePublisherItemsDlg::ID_NEW_FOLDER);
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png},assets/{}},c.css");
}

TEST_F(FilePublisherItemsDlgTest, folder_names_that_could_leave_the_site_are_refused_when_typed)
{
    FillSample();
    const wxTreeItemId docs = Child(tree->GetRootItem(), "docs");
    const std::string start = Tree();
    for (const char* refused : {"..", ".", "../up", "a/b", "a\\b", "/etc", "~home"})
    {
        const wxString name = wxString::FromUTF8(refused);
        modal.messages.clear();
        modal.onShow = TypeText(name, wxID_OK);
        tree->SelectItem(docs);
        Press(CFilePublisherItemsDlg::ID_NEW_FOLDER);
        Press(CFilePublisherItemsDlg::ID_PROPERTIES);
        EXPECT_EQ(Tree(), start) << refused;
        EXPECT_EQ(dialog->GetItemData(docs)->Name, "docs") << refused;
        ASSERT_EQ(modal.messages.size(), 2u) << refused;
        EXPECT_NE(modal.messages[0].Find(name), wxNOT_FOUND);
    }
}

TEST_F(FilePublisherItemsDlgTest, PropertiesRenameFoldersAndRepointFiles)
{
    FillSample();
    const wxTreeItemId root = tree->GetRootItem();
    const wxTreeItemId docs = Child(root, "docs");

    tree->SelectItem(docs);
    modal.onShow = TypeText("manuals");
    Press(CFilePublisherItemsDlg::ID_PROPERTIES);
    EXPECT_EQ(tree->GetItemText(docs), "manuals");
    EXPECT_EQ(dialog->GetItemData(docs)->Name, "manuals");

    modal.onShow = TypeText("");
    Press(CFilePublisherItemsDlg::ID_PROPERTIES);
    EXPECT_EQ(dialog->GetItemData(docs)->Name, "manuals");

    // The root is never edited.
    tree->SelectItem(root);
    modal.onShow = TypeText("renamed-root");
    Press(CFilePublisherItemsDlg::ID_PROPERTIES);
    EXPECT_EQ(tree->GetItemText(root), "Files");

    // A file entry asks for another file; Cancel changes nothing.
    const wxTreeItemId css = Child(root, "c.css");
    tree->SelectItem(css);
    bool askedForFile = false;
    modal.onShow = [&](wxDialog* shown)
    {
        askedForFile = dynamic_cast<wxFileDialog*>(shown) != nullptr;
        return int(wxID_CANCEL);
    };
    Press(CFilePublisherItemsDlg::ID_PROPERTIES);
    EXPECT_TRUE(askedForFile);
    EXPECT_EQ(dialog->GetItemData(css)->LocalPath, "/src/c.css");

    dialog->SetEntryFile(css, wxS("/other/site.css"));
    EXPECT_EQ(tree->GetItemText(css), "site.css");
    EXPECT_EQ(dialog->GetItemData(css)->LocalPath, "/other/site.css");
    EXPECT_EQ(Tree(), "manuals/{a.txt,img/{b.png}},site.css");
}

TEST_F(FilePublisherItemsDlgTest, RemoveAsksFirstAndRemoveAllLeavesAnEmptyList)
{
    FillSample();
    const wxTreeItemId root = tree->GetRootItem();
    const wxTreeItemId docs = Child(root, "docs");

    tree->SelectItem(docs);
    modal.onShow = [](wxDialog*) { return int(wxID_NO); };
    Press(CFilePublisherItemsDlg::ID_REMOVE);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], "Are you sure you want to remove the folder 'docs' and all its contents?");
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png}},c.css");

    modal.onShow = [](wxDialog*) { return int(wxID_YES); };
    tree->SelectItem(Child(root, "c.css"));
    Press(CFilePublisherItemsDlg::ID_REMOVE);
    EXPECT_EQ(modal.messages.back(), "Are you sure you want to remove 'c.css'?");
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png}}");

    // The root is not removed and nothing is asked.
    tree->SelectItem(root);
    modal.messages.clear();
    Press(CFilePublisherItemsDlg::ID_REMOVE);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png}}");

    Press(CFilePublisherItemsDlg::ID_REMOVE_ALL);
    EXPECT_EQ(modal.messages.back(), "Are you sure you want to remove all files?");
    ASSERT_TRUE(tree->GetRootItem().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Files");
    EXPECT_EQ(Tree(), "");
    dialog->CollectItems();
    EXPECT_TRUE(dialog->m_Items.empty());
}

TEST_F(FilePublisherItemsDlgTest, PastedTextAndFileListsAddWhatExists)
{
    ScratchFolder source;
    const wxString file = source.Write("with space/report.pdf", "pdf");
    const wxString folder = source.MakeFolder("bundle");
    source.Write("bundle/inner.txt", "x");
    dialog->FillTree();

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(wxS("  \"") + file + wxS("\"  \r\n\r\n") + source.File("missing.txt") +
                                                 wxS("\n\t") + folder + wxS("\t\n")));
    wxTheClipboard->Close();
    Press(wxID_PASTE);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(Tree(), "report.pdf,bundle/{inner.txt}");

    const wxTreeItemId root = tree->GetRootItem();
    tree->SelectItem(Child(root, "bundle"));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxFileDataObject* files = new wxFileDataObject();
    files->AddFile(file);
    wxTheClipboard->SetData(files);
    wxTheClipboard->Close();
    Press(wxID_PASTE);
    EXPECT_EQ(Tree(), "report.pdf,bundle/{inner.txt,report.pdf}");

    wxBitmap picture(8, 8, 24);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxBitmapDataObject(picture));
    wxTheClipboard->Close();
    Press(wxID_PASTE);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], "The clipboard does not contain files, folders, or text paths.");
    EXPECT_EQ(Tree(), "report.pdf,bundle/{inner.txt,report.pdf}");
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
}

TEST_F(FilePublisherItemsDlgTest, PastedTextIsSplitIntoTrimmedUnquotedLines)
{
    EXPECT_EQ(CFilePublisherItemsDlg::SplitPastedText(wxS(" \"/a b/c\" \r\n\n\r/d\n\"\"\n\"x\n  ")),
              (Paths({wxS("/a b/c"), wxS("/d"), wxS("\"x")})));
    EXPECT_TRUE(CFilePublisherItemsDlg::SplitPastedText(wxS("\r\n \n")).IsEmpty());
}

TEST_F(FilePublisherItemsDlgTest, DroppedPathsGoToTheSelectedFolderNotTheDropPoint)
{
    ScratchFolder source;
    const wxString file = source.Write("drop.txt", "x");
    FillSample();
    const wxTreeItemId img = Child(Child(tree->GetRootItem(), "docs"), "img");
    tree->SelectItem(Child(img, "b.png"));

    auto* target = dynamic_cast<wxFileDropTarget*>(tree->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->OnDropFiles(1, 1, Paths({file, source.File("none.txt")})));
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png,drop.txt}},c.css");
    EXPECT_FALSE(target->OnDropFiles(1, 1, Paths({source.File("none.txt")})));

    // Below a file that was made a child of a file, paste and drop find no
    // folder and add nothing.
    const wxTreeItemId css = Child(tree->GetRootItem(), "c.css");
    const wxTreeItemId moved = dialog->MoveItem(Child(img, "drop.txt"), css);
    ASSERT_TRUE(moved.IsOk());
    tree->SelectItem(moved);
    EXPECT_FALSE(target->OnDropFiles(1, 1, Paths({file})));
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png}},c.css{drop.txt}");
}

TEST_F(FilePublisherItemsDlgTest, DraggingMovesSubtreesAndRefusesTheirOwnInside)
{
    dialog->m_Items = {
        Entry("src", "", true,
              {Entry("a", "/a", false), Entry("b", "/b", false), Entry("sub", "", true), Entry("c", "/c", false)}),
        Entry("dest", "", true), Entry("f.txt", "/f.txt", false)};
    dialog->FillTree();
    const wxTreeItemId root = tree->GetRootItem();
    auto drag = [this](const wxTreeItemId& from, const wxTreeItemId& to)
    {
        // The tree refuses a drag unless the handler allows it.
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, tree, from);
        begin.Veto();
        tree->GetEventHandler()->ProcessEvent(begin);
        const bool allowed = begin.IsAllowed();
        wxTreeEvent end(wxEVT_TREE_END_DRAG, tree, to);
        tree->GetEventHandler()->ProcessEvent(end);
        return allowed;
    };
    const std::string start = Tree();

    EXPECT_FALSE(drag(root, Child(root, "dest")));
    EXPECT_EQ(Tree(), start);

    const wxTreeItemId src = Child(root, "src");
    drag(src, Child(src, "sub"));
    EXPECT_EQ(Tree(), start);
    drag(src, src);
    EXPECT_EQ(Tree(), start);

    EXPECT_TRUE(drag(src, Child(root, "dest")));
    EXPECT_EQ(Tree(), "dest/{src/{a,b,sub/{},c}},f.txt");
    const wxTreeItemId moved = Child(Child(root, "dest"), "src");
    EXPECT_EQ(tree->GetSelection(), moved);
    EXPECT_EQ(dialog->GetItemData(Child(moved, "c"))->LocalPath, "/c");

    drag(Child(moved, "a"), Child(root, "f.txt"));
    EXPECT_EQ(Tree(), "dest/{src/{b,sub/{},c}},f.txt{a}");
    // Onto its own folder: to the end of it.
    drag(Child(moved, "b"), moved);
    EXPECT_EQ(Tree(), "dest/{src/{sub/{},c,b}},f.txt{a}");
}

TEST_F(FilePublisherItemsDlgTest, ContextMenuEnablesWhatTheItemAllows)
{
    FillSample();
    const wxTreeItemId root = tree->GetRootItem();
    struct Case
    {
        wxTreeItemId item;
        bool properties;
        bool newFolder;
    } cases[] = {{wxTreeItemId(), false, true},
                 {root, false, true},
                 {Child(root, "docs"), true, true},
                 {Child(root, "c.css"), true, false}};
    for (const Case& c : cases)
    {
        std::unique_ptr<wxMenu> menu(dialog->CreateContextMenu(c.item));
        ASSERT_EQ(menu->GetMenuItemCount(), 9u);
        EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Add File(s)...");
        EXPECT_TRUE(menu->FindItemByPosition(3)->IsSeparator());
        EXPECT_EQ(menu->FindItemByPosition(4)->GetId(), wxID_PASTE);
        EXPECT_EQ(menu->IsEnabled(CFilePublisherItemsDlg::ID_PROPERTIES), c.properties);
        EXPECT_EQ(menu->IsEnabled(CFilePublisherItemsDlg::ID_REMOVE), c.properties);
        EXPECT_EQ(menu->IsEnabled(CFilePublisherItemsDlg::ID_NEW_FOLDER), c.newFolder);
        EXPECT_TRUE(menu->IsEnabled(CFilePublisherItemsDlg::ID_ADD_FILES));
        EXPECT_TRUE(menu->IsEnabled(CFilePublisherItemsDlg::ID_REMOVE_ALL));
    }

    // A menu command is handled like its button.
    tree->SelectItem(Child(root, "docs"));
    modal.onShow = TypeText("from-menu");
    wxCommandEvent command(wxEVT_MENU, CFilePublisherItemsDlg::ID_NEW_FOLDER);
    tree->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(Tree(), "docs/{a.txt,img/{b.png},from-menu/{}},c.css");
}

TEST_F(FilePublisherItemsDlgTest, RegisteredEditorRunsTheDialogModallyOnACopy)
{
    RegisterFilePublisherItemsDlg();
    CFileItemList items{Entry("docs", "", true, {Entry("a.txt", "/a.txt", false)})};

    CFilePublisherItemsDlg* shown = nullptr;
    modal.onShow = [&](wxDialog* window)
    {
        shown = dynamic_cast<CFilePublisherItemsDlg*>(window);
        if (!shown)
            return int(wxID_CANCEL);
        wxTreeCtrl* shownTree = shown->GetTree();
        EXPECT_EQ(shownTree->GetChildrenCount(shownTree->GetRootItem(), true), 2u);
        shown->AddFiles(Paths({wxS("/b.txt")}));
        return int(wxID_CANCEL);
    };
    EXPECT_FALSE(wxFilePublisherProperty::EditItems(frame, items));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Children.size(), 1u);

    modal.onShow = [&](wxDialog* window)
    {
        auto* itemsDialog = dynamic_cast<CFilePublisherItemsDlg*>(window);
        if (!itemsDialog)
            return int(wxID_CANCEL);
        EXPECT_EQ(itemsDialog->GetId(), CFilePublisherItemsDlg::ID_DIALOG);
        EXPECT_EQ(itemsDialog->GetTitle(), "File Publisher");
        EXPECT_EQ(itemsDialog->GetParent(), frame);
        itemsDialog->AddFiles(Paths({wxS("/b.txt")}));
        return int(wxID_OK);
    };
    EXPECT_TRUE(wxFilePublisherProperty::EditItems(frame, items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->LocalPath, "/b.txt");
    EXPECT_EQ(items[1]->Name, "b.txt");
    DeleteFileItems(items);
}

TEST_F(FilePublisherItemsDlgTest, RealModalRunEndsWithOkAndHandsBackTheTree)
{
    RegisterFilePublisherItemsDlg();
    CFileItemList items{Entry("a.txt", "/a.txt", false)};
    // Only message boxes are answered; the items dialog runs its own loop.
    modal.onShow = [](wxDialog* window)
    { return dynamic_cast<CFilePublisherItemsDlg*>(window) ? int(wxID_NONE) : int(wxID_CANCEL); };
    bool drove = false;
    frame->CallAfter(
        [&]
        {
            // The fixture's own dialog is open too.
            CFilePublisherItemsDlg* shown = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* candidate = dynamic_cast<CFilePublisherItemsDlg*>(window); candidate && candidate != dialog)
                    shown = candidate;
            if (!shown)
                return;
            EXPECT_TRUE(shown->IsModal());
            EXPECT_TRUE(shown->IsShown());
            wxTreeCtrl* shownTree = shown->GetTree();
            shownTree->SelectItem(shownTree->GetRootItem());
            modal.onShow = [](wxDialog* window)
            {
                if (auto* entry = dynamic_cast<wxTextEntryDialog*>(window))
                {
                    entry->SetValue(wxS("media"));
                    return int(wxID_OK);
                }
                return int(wxID_CANCEL);
            };
            wxWindow* newFolder = shown->FindWindow(CFilePublisherItemsDlg::ID_NEW_FOLDER);
            wxCommandEvent press(wxEVT_BUTTON, CFilePublisherItemsDlg::ID_NEW_FOLDER);
            press.SetEventObject(newFolder);
            newFolder->GetEventHandler()->ProcessEvent(press);
            wxWindow* ok = shown->FindWindow(wxID_OK);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
            drove = true;
        });
    EXPECT_TRUE(wxFilePublisherProperty::EditItems(frame, items));
    EXPECT_TRUE(drove);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->LocalPath, "/a.txt");
    EXPECT_TRUE(items[1]->IsFolder);
    EXPECT_EQ(items[1]->Name, "media");
    DeleteFileItems(items);
}
