// The program settings: one member per key of the settings store, named
// after the key, with its default. Loaded once at start-up; the commands that
// change a setting write its key back at once.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxConfigBase;

// Every setting: its member, its path in the store and its default. Colours
// are stored as red + 256 * green + 65536 * blue.
#define CORVELA_SETTINGS(X_BOOL, X_INT, X_TEXT, X_SECRET, X_COLOUR)                                                    \
    X_BOOL(PersistenceManager, "/PersistenceManager", false)                                                           \
    X_BOOL(OptimizedStorage, "/OptimizedStorage", false)                                                               \
    X_BOOL(CopyTemplates, "/CopyTemplates", true)                                                                      \
    X_BOOL(CopyThemes, "/CopyThemes", true)                                                                            \
    X_BOOL(CopyBlocks, "/CopyBlocks", true)                                                                            \
    X_BOOL(ShowGrid, "/ShowGrid", false)                                                                               \
    X_BOOL(SnapToGrid, "/SnapToGrid", false)                                                                           \
    X_BOOL(ShowRulers, "/ShowRulers", true)                                                                            \
    X_BOOL(ShowBreakPointsToolbar, "/ShowBreakPointsToolbar", true)                                                    \
    X_BOOL(ShowRulerGuides, "/ShowRulerGuides", true)                                                                  \
    X_BOOL(SmartGuides, "/SmartGuides", false)                                                                         \
    X_BOOL(UseGlobalZoom, "/UseGlobalZoom", true)                                                                      \
    X_BOOL(InvertLuminance, "/InvertLuminance", true)                                                                  \
    X_BOOL(SimplifiedIcons, "/SimplifiedIcons", false)                                                                 \
    X_BOOL(DisplayQuickMenu, "/DisplayQuickMenu", true)                                                                \
    X_BOOL(SnapToGuideLines, "/SnapToGuideLines", true)                                                                \
    X_BOOL(RulerGuidesOnTop, "/RulerGuidesOnTop", true)                                                                \
    X_BOOL(GridOnTop, "/GridOnTop", false)                                                                             \
    X_BOOL(ShowOutlines, "/ShowOutlines", false)                                                                       \
    X_BOOL(ShowTableCellOutlines, "/ShowTableCellOutlines", true)                                                      \
    X_INT(HorzSpace, "/HorzSpace", 10)                                                                                 \
    X_INT(VertSpace, "/VertSpace", 10)                                                                                 \
    X_INT(ZoomLevel, "/ZoomLevel", 100)                                                                                \
    X_BOOL(UseClassicLassoSelection, "/UseClassicLassoSelection", true)                                                \
    X_BOOL(LassoIncludeLockedObjects, "/LassoIncludeLockedObjects", true)                                              \
    X_BOOL(MRUPage, "/MRUPage", false)                                                                                 \
    X_BOOL(LocalGoogleFonts, "/LocalGoogleFonts", false)                                                               \
    X_TEXT(BlockManagerLibrary, "/BlockManagerLibrary", "Modern")                                                      \
    X_BOOL(WebSafeFonts, "/WebSafeFonts", true)                                                                        \
    X_BOOL(DisplayAllAnchors, "/DisplayAllAnchors", false)                                                             \
    X_BOOL(AnimationAlias, "/AnimationAlias", false)                                                                   \
    X_BOOL(IncludePageNameInID, "/IncludePageNameInID", false)                                                         \
    X_TEXT(ImagesPrefix, "/ImagesPrefix", "img")                                                                       \
    X_BOOL(UsePageName, "/UsePageName", false)                                                                         \
    X_BOOL(RemovePreviewFiles, "/RemovePreviewFiles", true)                                                            \
    X_BOOL(PreviewRemovePHP, "/PreviewRemovePHP", true)                                                                \
    X_BOOL(CheckFilenames, "/CheckFilenames", false)                                                                   \
    X_BOOL(EnableAssetManagement, "/EnableAssetManagement", true)                                                      \
    X_BOOL(EnableDocking, "/EnableDocking", false)                                                                     \
    X_INT(PreviewScope, "/PreviewScope", 0)                                                                            \
    X_BOOL(ExternalStyleSheet, "/ExternalStyleSheet", false)                                                           \
    X_BOOL(ExternalGlobalStyleSheet, "/ExternalGlobalStyleSheet", false)                                               \
    X_BOOL(ExternalJavaScript, "/ExternalJavaScript", false)                                                           \
    X_BOOL(UseCSS3Gradients, "/UseCSS3Gradients", true)                                                                \
    X_BOOL(UseUnobtrusiveJavaScript, "/UseUnobtrusiveJavaScript", true)                                                \
    X_BOOL(UseUnobtrusiveCSS, "/UseUnobtrusiveCSS", true)                                                              \
    X_BOOL(HTML5SemanticTags, "/HTML5SemanticTags", true)                                                              \
    X_BOOL(LoadJavaScriptAsynchronously, "/LoadJavaScriptAsynchronously", false)                                       \
    X_BOOL(OptimizeInlineStyles, "/OptimizeInlineStyles", false)                                                       \
    X_INT(HtmlFormatting, "/HtmlFormatting", 0)                                                                        \
    X_INT(CssFormatting, "/CssFormatting", 0)                                                                          \
    X_INT(JavaScriptFormatting, "/JavaScriptFormatting", 0)                                                            \
    X_BOOL(EnableLogging, "/Publish/EnableLogging", true)                                                              \
    X_INT(PublishTimeout, "/Publish/ConnectionTimeout", 30)                                                            \
    X_BOOL(HideNewObjects, "/HideNewObjects", true)                                                                    \
    X_BOOL(ScaleNewObjects, "/ScaleNewObjects", false)                                                                 \
    X_INT(MinimumFontSize, "/MinimumFontSize", 8)                                                                      \
    X_INT(FontSizeEditor, "/FontSizeEditor", 10)                                                                       \
    X_BOOL(HighlightNonResponsive, "/HighlightNonResponsive", false)                                                   \
    X_BOOL(RenderInvisible, "/RenderInvisible", false)                                                                 \
    X_BOOL(RenderBackgroundImage, "/RenderBackgroundImage", true)                                                      \
    X_SECRET(OpenAIApiKey, "/OpenAIApiKey")                                                                            \
    X_TEXT(OpenAIModel, "/OpenAIModel", "gpt-4o")                                                                      \
    X_TEXT(OpenAIModelImage, "/OpenAIModelImage", "dall-e-3")                                                          \
    X_SECRET(GeminiAIApiKey, "/GeminiAIApiKey")                                                                        \
    X_TEXT(GeminiAIModel, "/GeminiAIModel", "gemini-2.5-flash")                                                        \
    X_TEXT(GeminiAIModelImage, "/GeminiAIModelImage", "gemini-2.5-flash-image-preview")                                \
    X_INT(ImageProvider, "/ImageProvider", 0)                                                                          \
    X_SECRET(StabilityAIApiKey, "/StabilityAIApiKey")                                                                  \
    X_TEXT(StabilityAIModel, "/StabilityAIModel", "sd3-medium")                                                        \
    X_INT(TextProvider, "/TextProvider", 0)                                                                            \
    X_TEXT(OllamaModel, "/OllamaModel", "llama3.2")                                                                    \
    X_TEXT(OllamaAddress, "/OllamaAddress", "http://127.0.0.1:11434")                                                  \
    X_TEXT(ComfyUIAddress, "/ComfyUIAddress", "http://127.0.0.1:8188")                                                 \
    X_TEXT(ComfyUIWorkFlow, "/ComfyUIWorkFlow", "flux1-schnell-fp8")                                                   \
    X_INT(RemoveBGProvider, "/RemoveBGProvider", 0)                                                                    \
    X_SECRET(RemoveBgApiKey, "/RemoveBgApiKey")                                                                        \
    X_INT(AutoContentScope, "/AutoContentScope", 0)                                                                    \
    X_BOOL(TranslateExcludeNavigation, "/TranslateExcludeNavigation", false)                                           \
    X_BOOL(TranslateExcludeSEO, "/TranslateExcludeSEO", false)                                                         \
    X_BOOL(TranslateExcludeExtensions, "/TranslateExcludeExtensions", false)                                           \
    X_BOOL(TranslateExcludeRichText, "/TranslateExcludeRichText", false)                                               \
    X_INT(TimeoutAI, "/TimeoutAI", 360)                                                                                \
    X_BOOL(AutoContentBlocks, "/AutoContentBlocks", false)                                                             \
    X_TEXT(Language, "/Language", "English")                                                                           \
    X_TEXT(BackupFolder, "/BackupFolder", "")                                                                          \
    X_INT(MaxBackups, "/MaxBackups", 5)                                                                                \
    X_INT(AutoBackup, "/AutoBackup", 0)                                                                                \
    X_INT(AutoSave, "/AutoSave", 0)                                                                                    \
    X_COLOUR(GridColor, "/GridColor", 0x000000)                                                                        \
    X_COLOUR(GuideColor, "/GuideColor", 0xC0C0C0)                                                                      \
    X_COLOUR(ProtectedContent, "/ProtectedContent", 0x32CD32)                                                          \
    X_BOOL(EnableContextMenu, "/EnableContextMenu", false)                                                             \
    X_BOOL(SmallFont, "/SmallFont", true)

class CAppSettings
{
public:
#define CORVELA_DECLARE_BOOL(name, path, value) bool name = value;
#define CORVELA_DECLARE_INT(name, path, value) int name = value;
#define CORVELA_DECLARE_TEXT(name, path, value) wxString name = wxS(value);
#define CORVELA_DECLARE_SECRET(name, path) wxString name;
#define CORVELA_DECLARE_COLOUR(name, path, value) wxColour name = SettingsColour(value);
    CORVELA_SETTINGS(CORVELA_DECLARE_BOOL, CORVELA_DECLARE_INT, CORVELA_DECLARE_TEXT, CORVELA_DECLARE_SECRET,
                     CORVELA_DECLARE_COLOUR)
#undef CORVELA_DECLARE_BOOL
#undef CORVELA_DECLARE_INT
#undef CORVELA_DECLARE_TEXT
#undef CORVELA_DECLARE_SECRET
#undef CORVELA_DECLARE_COLOUR

    // Reads every setting from `store`; a key that is absent or unreadable
    // gives its default. The grid spacings are at least 4, SimplifiedIcons
    // defaults to `darkAppearance`, BackupFolder to "backups" in the user
    // data folder (with a trailing separator), and the API keys come from the
    // credential store.
    void Load(wxConfigBase& store, const wxString& userDataFolder, bool darkAppearance);

    // The colour of a stored integer (red in the low byte), always opaque.
    static wxColour SettingsColour(long value);
    // The stored integer of a colour.
    static long SettingsValue(const wxColour& colour);
};

// Opens the settings store and loads `settings` from it.
void LoadSettings(CAppSettings& settings, const wxString& userDataFolder, bool darkAppearance);
