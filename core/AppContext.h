// What the engine layers need to know of the running application: its
// folders, the screen resolution measured at start-up and the main window's
// content scale. The application object fills it in during start-up; engine
// code and tests read it without depending on the application layer.
#pragma once

#include "core/records/AnimationKeyFrames.h" // added by STYLE1 (animation list)
#include "core/records/GradientColor.h"
#include "core/records/Theme.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class CTessaraObject;

class CAppContext
{
public:
    static CAppContext& Get();

    // The per-user writable data folder (templates, themes, blocks,
    // "iconlibraries", the download cache "import"), full path without a
    // trailing separator.
    const wxString& GetUserDataFolder() const { return m_userDataFolder; }
    void SetUserDataFolder(const wxString& folder);

    // The program's read-only resources folder ("fontawesome",
    // "materialicons", "lightbox", "placeholder.png", ...).
    const wxString& GetResourcesFolder() const { return m_resourcesFolder; }
    void SetResourcesFolder(const wxString& folder);

    // The screen resolution measured at start-up, in pixels per inch.
    int GetScreenPPI() const { return m_screenPPI; }
    void SetScreenPPI(int ppi) { m_screenPPI = ppi > 0 ? ppi : 96; }

    // A font size meant for a 96 ppi screen, scaled to the measured one:
    // unchanged at 96 ppi, else the nearest integer of 96 / ppi x size
    // (halves away from zero).
    int ScaleFontSize(int size) const;

    // The main window's content scale factor (2 on high-resolution screens);
    // 1 while no main window exists.
    double GetContentScaleFactor() const;
    void SetContentScaleProvider(std::function<double()> provider) { m_contentScale = std::move(provider); }

    // The setting "Hide new objects on other breakpoints" (default true): an
    // object that has no state at a breakpoint counts as hidden there.
    bool GetHideNewObjects() const { return m_hideNewObjects; }
    void SetHideNewObjects(bool hide) { m_hideNewObjects = hide; }

    // The application's named gradients and mesh gradients, in list order;
    // the application loads them at start-up.
    std::vector<CGradientColor>& GetGradients() { return m_gradients; }
    std::vector<CGradientColor>& GetMeshGradients() { return m_meshGradients; }

    // The gradient of that name, compared without regard to case. A name
    // holding " [mesh]" is cut there and looked up among the mesh gradients
    // first (a hit is marked as mesh). Without a hit the first plain gradient;
    // nullptr when there is none.
    CGradientColor* FindGradient(const wxString& name);

    // The sub-folder of the generated site to which a support file used by
    // an object is written (the object's own asset folder, else the folder
    // that the file types give its extension); empty for the page folder and
    // while the application has not said how to find it.
    using PublishFolderProvider = std::function<wxString(const wxString& path, const CTessaraObject* object)>;
    wxString GetPublishFolder(const wxString& path, const CTessaraObject* object) const;
    void SetPublishFolderProvider(PublishFolderProvider provider) { m_publishFolder = std::move(provider); }

    // The application's themes in load order. Pointers into the list stay
    // valid until the list is reloaded or cleared.
    CThemeArray& GetThemes() { return m_themes; }
    // The first theme of exactly that name (letter case counts); nullptr
    // when there is none.
    CTheme* FindTheme(const wxString& name);
    // The first theme of exactly that name. A name not in the list is
    // appended as a new default theme ("bootstrap-dark" with the dark
    // palette) and that theme returned, except that any other name holding
    // "-dark" gives nullptr and adds nothing.
    CTheme* GetTheme(const wxString& name);
    // Fills the theme list at start-up from "themes-v2.dat" (the user data
    // folder's copy, else the resources folder's); with no theme read, the
    // built-in "bootstrap" and "bootstrap-dark". Then every theme whose
    // folder holds "preview.png" neither under the user data folder's
    // "themes" nor under the resources folder's is handed to the theme files
    // writer, when the application has set one.
    void LoadThemes();
    using ThemeFilesWriter = std::function<void(const CTheme& theme)>;
    void SetThemeFilesWriter(ThemeFilesWriter writer) { m_themeFilesWriter = std::move(writer); }

    // --- added by O2: settings and a service that page objects use.
    // Whether the application shows the dark colour scheme (objects then
    // take the dark variants of class-style colours).
    bool IsDarkSchemeShown() const { return m_darkSchemeShown; }
    void SetDarkSchemeShown(bool shown) { m_darkSchemeShown = shown; }
    // The setting "Display quick menu (dots) for images" (DisplayQuickMenu,
    // default on): selected objects that have an edit button show it.
    bool GetShowEditButtons() const { return m_showEditButtons; }
    void SetShowEditButtons(bool show) { m_showEditButtons = show; }
    // The text translated into the language by the AI text service; the text
    // unchanged while the application has set no translator, and whenever
    // the translator fails.
    using TextTranslator = std::function<wxString(const wxString& text, const wxString& language)>;
    wxString TranslateText(const wxString& text, const wxString& language) const
    {
        return m_textTranslator ? m_textTranslator(text, language) : text;
    }
    void SetTextTranslator(TextTranslator translator) { m_textTranslator = std::move(translator); }
    // --- end of O2's additions.

    // --- added by D1: canvas settings and the object manager pane.
    enum
    {
        SelectTool = 16000,
        RotateTool = 16045
    };
    // The id of the current canvas tool (the select tool 16000 by default);
    // the main frame, the toolbox, the canvas and the tools write it.
    int GetCurrentTool() const { return m_currentTool; }
    void SetCurrentTool(int tool) { m_currentTool = tool; }
    // True while the current tool turns objects (the rotate tool).
    bool IsRotateMode() const { return m_currentTool == RotateTool; }
    // "Show Object Outlines" (ShowOutlines, default off) and the colour the
    // outlines are drawn in (default light grey).
    bool GetShowOutlines() const { return m_showOutlines; }
    void SetShowOutlines(bool show) { m_showOutlines = show; }
    const wxColour& GetOutlineColour() const { return m_outlineColour; }
    void SetOutlineColour(const wxColour& colour) { m_outlineColour = colour; }
    // The colour of the frame around protected content (ProtectedContent,
    // default (50, 205, 50)); the null colour shows no frame.
    const wxColour& GetProtectedContentColour() const { return m_protectedContentColour; }
    void SetProtectedContentColour(const wxColour& colour) { m_protectedContentColour = colour; }
    // Refreshes the Object Manager pane (forced: also when nothing changed);
    // nothing while the application has registered no pane.
    void RefreshObjectManager(bool forced) const
    {
        if (m_objectManagerRefresher)
            m_objectManagerRefresher(forced);
    }
    void SetObjectManagerRefresher(std::function<void(bool forced)> refresher)
    {
        m_objectManagerRefresher = std::move(refresher);
    }

private:
    int m_currentTool = SelectTool;
    bool m_showOutlines = false;
    wxColour m_outlineColour = wxColour(192, 192, 192);
    wxColour m_protectedContentColour = wxColour(50, 205, 50);
    std::function<void(bool forced)> m_objectManagerRefresher;
    // --- end of D1's additions.

    // --- added by STYLE1: the keyframe animations and a preference that the
    // object CSS writers read.
public:
    // The application's keyframe animations in list order (loaded at
    // start-up, edited in the animation manager).
    CAnimationKeyFramesArray& GetAnimations() { return m_animations; }
    // The first animation of exactly that name; nullptr when none has it.
    const CAnimationKeyFrames* FindAnimation(const wxString& name) const
    {
        for (size_t i = 0; i < m_animations.GetCount(); ++i)
            if (m_animations[i].name == name)
                return &m_animations[i];
        return nullptr;
    }
    // The preference "ExternalStyleSheet", read by objects without a
    // document (default off).
    bool GetExternalStyleSheet() const { return m_externalStyleSheet; }
    void SetExternalStyleSheet(bool external) { m_externalStyleSheet = external; }

private:
    CAnimationKeyFramesArray m_animations;
    bool m_externalStyleSheet = false;
    // --- end STYLE1

    // --- added by PAGE: settings and a service of breakpoint switching.
public:
    // "Automatically scale new objects in other breakpoints" (default off).
    bool GetScaleNewObjects() const { return m_scaleNewObjects; }
    void SetScaleNewObjects(bool scale) { m_scaleNewObjects = scale; }
    // No font size produced by scaling is smaller (default 8).
    int GetMinimumFontSize() const { return m_minimumFontSize; }
    void SetMinimumFontSize(int size) { m_minimumFontSize = size; }
    // Asks the main frame's current view, when there is one, to reload the
    // background image of the page it shows; nothing while none registered.
    void ReloadPageBackground() const
    {
        if (m_pageBackgroundReloader)
            m_pageBackgroundReloader();
    }
    void SetPageBackgroundReloader(std::function<void()> reloader) { m_pageBackgroundReloader = std::move(reloader); }

private:
    bool m_scaleNewObjects = false;
    int m_minimumFontSize = 8;
    std::function<void()> m_pageBackgroundReloader;
    // --- end PAGE

    // --- added by CONTROLS: settings of the toolbox and the Blocks pane.
public:
    // "SimplifiedIcons": in the dark appearance every toolbox icon is
    // recoloured, not only the monochrome ones (default off).
    bool GetSimplifiedIcons() const { return m_simplifiedIcons; }
    void SetSimplifiedIcons(bool simplified) { m_simplifiedIcons = simplified; }
    // "InvertLuminance": dark tool icons keep their colours with the
    // lightness inverted instead of becoming white silhouettes (default off).
    bool GetInvertLuminance() const { return m_invertLuminance; }
    void SetInvertLuminance(bool invert) { m_invertLuminance = invert; }
    // The block library chosen in the Blocks pane (empty: the default
    // "blocks" folder).
    const wxString& GetBlockLibraryName() const { return m_blockLibraryName; }
    void SetBlockLibraryName(const wxString& name) { m_blockLibraryName = name; }

private:
    bool m_simplifiedIcons = false;
    bool m_invertLuminance = false;
    wxString m_blockLibraryName;
    // --- end CONTROLS

    // --- added by SHELLC: one lookup rule for every program data file.
public:
    // The path of a program data file ("gradients.dat", ...): the user data
    // folder's copy when it is a file there, else the resources folder's
    // (which may not exist either); empty while neither folder is known.
    wxString GetDataFilePath(const wxString& name) const;
    // --- end SHELLC

private:
    CAppContext() = default;

    bool m_darkSchemeShown = false;
    bool m_showEditButtons = true;
    TextTranslator m_textTranslator;

    wxString m_userDataFolder;
    wxString m_resourcesFolder;
    int m_screenPPI = 96;
    std::function<double()> m_contentScale;
    bool m_hideNewObjects = true;
    std::vector<CGradientColor> m_gradients;
    std::vector<CGradientColor> m_meshGradients;
    PublishFolderProvider m_publishFolder;
    CThemeArray m_themes;
    ThemeFilesWriter m_themeFilesWriter;
};
