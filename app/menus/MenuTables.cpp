// The rows of every menu of the main menu bar and of the image submenus, in
// menu order. Captions, accelerators and help texts are the English
// literals that the translation catalogue is keyed by.
#include "app/menus/MenuTable.h"

namespace
{

const CMenuRow PreviewBrowserRows[] = {
    MenuItem(12155, "Default &Browser", "F5", "Preview in browser", MenuDeriveHelp),
    MenuItem(12156, "Browser 1", "", "", MenuNoTranslate),
    MenuItem(12157, "Browser 2", "", "", MenuNoTranslate),
    MenuItem(12158, "Browser 3", "", "", MenuNoTranslate),
    MenuItem(12159, "Browser 4", "", "", MenuNoTranslate),
    MenuItem(12160, "Browser 5", "", "", MenuNoTranslate),
    MenuItem(12161, "Browser 6", "", "", MenuNoTranslate),
    MenuItem(12162, "Browser 7", "", "", MenuNoTranslate),
    MenuItem(12163, "Browser 8", "", "", MenuNoTranslate),
    MenuItem(12164, "Browser 9", "", "", MenuNoTranslate),
    MenuSeparator(),
    MenuCheck(12109, "Preview Current Page"),
    MenuCheck(12110, "Preview Entire Website"),
    MenuSeparator(),
    MenuItem(12021, "&Edit Browser List..."),
};
const CMenuTable MenuPreviewBrowser = MakeMenuTable(PreviewBrowserRows);

const CMenuRow FileRows[] = {
    MenuItem(5002, "&New Website", "Ctrl+N", "Create a new website", MenuDeriveHelp),
    MenuItem(12192, "New Website &from Template...", "Ctrl+T", "Create a new website based on a template"),
    MenuItem(16430, "New Website Wizard...", "", "Create a new website using the wizard"),
    MenuItem(18233, "New AI-Generated Website...", "",
             "Create a new website using third-party AI (OpenAI, Gemini, Ollama)"),
    MenuSeparator(),
    MenuItem(12475, "New Workspace", "Ctrl+W", "Launch a new instance of the application"),
    MenuSeparator(),
    MenuItem(5000, "&Open Website...", "Ctrl+O", "Open an existing website", MenuDeriveHelp),
    MenuItem(5002, "Close Website", "", "Close the active website"),
    MenuSeparator(),
    MenuItem(5003, "&Save Website", "Ctrl+S", "Save the active website", MenuDeriveHelp),
    MenuItem(5004, "Save Website &As...", "Ctrl+Shift+S", "Save the active website with a new name"),
    MenuItem(12193, "Save As &Template...", "", "Save the active website as a template"),
    MenuSeparator(),
    MenuItem(12472, "Save As &Zip...", "", "Save the active website as a zip file"),
    MenuSeparator(),
    MenuSub("Preview in &Browser...", MenuPreviewBrowser, 0, MenuSlotPreview),
    MenuItem(12177, "P&ublish...", "F8", "Publish the website", MenuDeriveHelp),
};
} // namespace
const CMenuTable MenuFile = MakeMenuTable(FileRows);
namespace
{

const CMenuRow FileEndRows[] = {
    MenuSeparator(),
    MenuItem(5006, "E&xit"),
};
} // namespace
const CMenuTable MenuFileEnd = MakeMenuTable(FileEndRows);
namespace
{

const CMenuRow ChangeToneRows[] = {
    MenuItem(16450, "Approachable"), MenuItem(16451, "Authentic"),   MenuItem(16452, "Authoritative"),
    MenuItem(16453, "Casual"),       MenuItem(16454, "Confident"),   MenuItem(16455, "Conversational"),
    MenuItem(16456, "Dynamic"),      MenuItem(16457, "Empathetic"),  MenuItem(16458, "Engaging"),
    MenuItem(16459, "Formal"),       MenuItem(16460, "Friendly"),    MenuItem(16461, "Humorous"),
    MenuItem(16462, "Informal"),     MenuItem(16463, "Innovative"),  MenuItem(16464, "Inspiring"),
    MenuItem(16465, "Nurturing"),    MenuItem(16466, "Polite"),      MenuItem(16467, "Positive"),
    MenuItem(16468, "Professional"), MenuItem(16469, "Progressive"), MenuItem(16470, "Straight forward"),
    MenuItem(16471, "Thoughtful"),   MenuItem(16472, "Transparent"), MenuItem(16473, "Trustworthy"),
};
const CMenuTable MenuChangeTone = MakeMenuTable(ChangeToneRows);

const CMenuRow AiTextRows[] = {
    MenuItem(16290, "Prompt 1"),
    MenuItem(16291, "Prompt 1"),
    MenuSeparator(),
    MenuItem(16259, "Prompt Manager..."),
    MenuSeparator(),
    MenuSub("Change tone", MenuChangeTone),
    MenuFill("Translate to", MenuFillTranslateTo),
    MenuSeparator(),
    MenuItem(16258, "Write with AI..."),
};
const CMenuTable MenuAiText = MakeMenuTable(AiTextRows);

const CMenuRow CardRows[] = {
    MenuItem(18301, "Add Button"),
    MenuItem(18302, "Add Column Break"),
    MenuItem(18303, "Add Divider"),
    MenuItem(18304, "Add Ecommerce"),
    MenuItem(18305, "Add Footer"),
    MenuItem(18306, "Add Header"),
    MenuItem(18307, "Add HTML"),
    MenuItem(18308, "Add Image"),
    MenuItem(18309, "Add List Item"),
    MenuItem(18310, "Add Shape"),
    MenuItem(18311, "Add Text"),
    MenuItem(18312, "Add Video"),
    MenuSeparator(),
    MenuItem(18313, "Edit Item"),
    MenuItem(18314, "Delete item"),
    MenuSeparator(),
    MenuItem(18315, "Move Item Up"),
    MenuItem(18316, "Move Item Down"),
};
const CMenuTable MenuCard = MakeMenuTable(CardRows);

const CMenuRow BlendModeRows[] = {
    MenuItem(11407, "normal"),     MenuSeparator(),
    MenuItem(11408, "multiply"),   MenuItem(11409, "screen"),
    MenuItem(11410, "overlay"),    MenuItem(11411, "darken"),
    MenuItem(11412, "lighten"),    MenuItem(11413, "color-dodge"),
    MenuItem(11414, "color-burn"), MenuItem(11417, "difference"),
    MenuItem(11418, "exclusion"),  MenuItem(11419, "hue"),
    MenuItem(11420, "saturation"), MenuItem(11421, "color"),
    MenuItem(11422, "luminosity"),
};
const CMenuTable MenuBlendMode = MakeMenuTable(BlendModeRows);

const CMenuRow FiltersRows[] = {
    MenuItem(18227, "Filters..."),
    MenuItem(18228, "Backdrop Filter..."),
    MenuItem(18231, "Box Shadow..."),
    MenuItem(18230, "Opacity..."),
    MenuSeparator(),
    MenuItem(18229, "Glassmorphism..."),
    MenuSeparator(),
    MenuSub("Mix Blend Mode", MenuBlendMode),
};
const CMenuTable MenuFilters = MakeMenuTable(FiltersRows);

const CMenuRow AlignmentRows[] = {
    MenuItem(18112, "Align Top Left"),     MenuItem(18113, "Align Top Center"),
    MenuItem(18114, "Align Top Right"),    MenuSeparator(),
    MenuItem(18115, "Align Center Left"),  MenuItem(18116, "Align Center"),
    MenuItem(18117, "Align Center Right"), MenuSeparator(),
    MenuItem(18118, "Align Bottom Left"),  MenuItem(18119, "Align Bottom Center"),
    MenuItem(18120, "Align Bottom Right"),
};
const CMenuTable MenuAlignment = MakeMenuTable(AlignmentRows);

const CMenuRow FlexGridRows[] = {
    MenuSub("Item Alignment", MenuAlignment),
    MenuSeparator(),
    MenuItem(18121, "Item Background..."),
    MenuItem(18122, "Item Padding..."),
    MenuSeparator(),
    MenuCheck(18235, "Visual Edit Mode"),
    MenuSeparator(),
    MenuItem(18236, "Column Insert"),
    MenuItem(18237, "Column Delete"),
    MenuItem(18238, "Row Insert"),
    MenuItem(18239, "Row Delete"),
};
const CMenuTable MenuFlexGrid = MakeMenuTable(FlexGridRows);

const CMenuRow LayoutGridRows[] = {
    MenuItem(16443, "Delete Column"),
    MenuItem(16444, "Insert Column"),
    MenuItem(16445, "Move Column to the Left"),
    MenuItem(16446, "Move Column to the Right"),
    MenuSeparator(),
    MenuItem(16447, "Increase Column Width"),
    MenuItem(16448, "Decrease Column Width"),
    MenuSeparator(),
    MenuSub("Column Alignment", MenuAlignment),
    MenuSeparator(),
    MenuItem(18121, "Column Background..."),
    MenuItem(18122, "Column Padding..."),
};
const CMenuTable MenuLayoutGrid = MakeMenuTable(LayoutGridRows);

const CMenuRow ParagraphsRows[] = {
    MenuItem(12330, "1"), MenuItem(12331, "2"), MenuItem(12332, "3"), MenuItem(12333, "4"), MenuItem(12334, "5"),
    MenuItem(12335, "6"), MenuItem(12336, "7"), MenuItem(12337, "8"), MenuItem(12338, "9"), MenuItem(12339, "10"),
};
const CMenuTable MenuParagraphs = MakeMenuTable(ParagraphsRows);

const CMenuRow WordsRows[] = {
    MenuItem(12340, "10"),  MenuItem(12341, "25"),  MenuItem(12342, "50"),   MenuItem(12343, "100"),
    MenuItem(12344, "250"), MenuItem(12345, "500"), MenuItem(12346, "1000"),
};
const CMenuTable MenuWords = MakeMenuTable(WordsRows);

const CMenuRow LoremIpsumRows[] = {
    MenuSub("Paragraphs", MenuParagraphs),
    MenuSub("Words", MenuWords),
};
const CMenuTable MenuLoremIpsum = MakeMenuTable(LoremIpsumRows);

const CMenuRow SiteVariablesRows[] = {
    MenuItem(18284, "Page - Date Modified"),
    MenuItem(18285, "Page - Date Published"),
    MenuItem(18283, "Page - Filename"),
    MenuItem(18281, "Page - Name"),
    MenuItem(18282, "Page - Title"),
    MenuSeparator(),
    MenuItem(18286, "Date - Year"),
    MenuItem(18287, "Date - Month"),
    MenuItem(18288, "Date - Day"),
    MenuItem(18289, "Date - Time"),
    MenuSeparator(),
    MenuItem(18250, "<NO VARIABLES>"),
    MenuItem(12347, "User Defined Variables..."),
};
const CMenuTable MenuSiteVariables = MakeMenuTable(SiteVariablesRows);

const CMenuRow EditRows[] = {
    MenuItem(12013, "&Undo", "Ctrl+Z", "Undo the last action", MenuDeriveHelp),
    MenuItem(12014, "&Redo", "Ctrl+Y", "Redo the previously undone action", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(5032, "&Copy", "Ctrl+C", "Copy the selection and put it on the Clipboard", MenuDeriveHelp),
    MenuItem(5031, "Cu&t", "Ctrl+X", "Cut the selection and put it on the Clipboard", MenuDeriveHelp),
    MenuItem(5038, "&Delete", "", "Erase the selection", MenuDeriveHelp),
    MenuItem(5033, "&Paste", "Ctrl+V", "Insert Clipboard contents", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(5037, "Select &All", "Ctrl+A", "Select all objects on the page"),
    MenuSeparator(),
    MenuItem(12329, "&Find and Replace..."),
    MenuSeparator(),
    MenuItem(12205, "&Lock", "Ctrl+L", "Lock object"),
    MenuItem(12206, "L&ock All", "", "Lock all objects"),
    MenuItem(12207, "Unloc&k All", "", "Unlock all objects"),
    MenuSeparator(),
    MenuItem(12215, "Restore Original Si&ze"),
    MenuSeparator(),
    MenuItem(12324, "Animations", "", "Add CSS3 animations and transitions to objects.", MenuDeriveHelp),
    MenuItem(12325, "Events", "", "Implement dynamic actions based on events.", MenuDeriveHelp),
    MenuSub("Filters", MenuFilters),
    MenuItem(12477, "Motion Effects", "", "Configure scroll effects and entrance animations.", MenuDeriveHelp),
    MenuSeparator(),
    MenuSub("Card", MenuCard),
    MenuSub("Flex Grid", MenuFlexGrid),
    MenuSub("Layout Grid", MenuLayoutGrid),
    MenuSeparator(),
    MenuItem(12480, "Ecommerce", "", "Configure Ecommerce properties of the selected object.", MenuDeriveHelp),
    MenuSeparator(),
    MenuSub("Artificial Intelligence (Text)", MenuAiText, 0, MenuSlotAiText),
    MenuSub("Lorem Ipsum", MenuLoremIpsum),
    MenuSub("Site Variables", MenuSiteVariables),
    MenuSeparator(),
    MenuItem(12166, "&HTML...", "Shift+Ctrl+O", "View HTML of the selected object", MenuDeriveHelp),
};
} // namespace
const CMenuTable MenuEdit = MakeMenuTable(EditRows);
namespace
{

const CMenuRow ZoomRows[] = {
    MenuItem(12298, "Zoom In", "Ctrl++"),
    MenuItem(12299, "Zoom Out", "Ctrl+-"),
    MenuSeparator(),
    MenuItem(12300, "Whole Page"),
    MenuItem(12301, "Page Width"),
    MenuSeparator(),
    MenuCheck(12317, "800%"),
    MenuCheck(12316, "400%"),
    MenuCheck(12315, "300%"),
    MenuCheck(12314, "250%"),
    MenuCheck(12313, "225%"),
    MenuCheck(12312, "200%"),
    MenuCheck(12311, "175%"),
    MenuCheck(12310, "150%"),
    MenuCheck(12309, "125%"),
    MenuCheck(12308, "100%", "Ctrl+0"),
    MenuCheck(12307, "75%"),
    MenuCheck(12306, "66%"),
    MenuCheck(12305, "50%"),
    MenuCheck(12304, "33%"),
};
const CMenuTable MenuZoom = MakeMenuTable(ZoomRows);

const CMenuRow ViewRows[] = {
    MenuCheck(12221, "&Main toolbar", "", "Show or hide the main toolbar"),
    MenuCheck(12174, "&Format toolbar", "", "Show or hide format toolbar"),
    MenuCheck(12478, "&Arrange toolbar", "", "Show or hide arrange toolbar"),
    MenuCheck(12323, "&Breakpoints toolbar", "", "Show or hide breakpoint toolbar"),
    MenuCheck(12220, "&Toolbox", "", "Show or hide the Toolbox"),
    MenuSeparator(),
    MenuCheck(12217, "Site M&anager", "Alt+Ctrl+S", "Show or hide the Site Manager"),
    MenuCheck(12112, "Obje&ct Manager", "Alt+Ctrl+O", "Show or hide the Object Manager"),
    MenuCheck(12130, "Blocks", "Alt+Ctrl+B", "Show or hide the Blocks toolbox"),
    MenuCheck(12120, "&Property Inspector", "Alt+Ctrl+I", "Show or hide the Property Inspector"),
    MenuSeparator(),
    MenuCheck(18317, "Margin", "", "Show or hide the margin properties"),
    MenuCheck(18318, "Padding", "", "Show or hide the padding properties"),
    MenuSeparator(),
    MenuItem(12127, "Re&fresh", "F6", "Refreshes the content of the current page", MenuDeriveHelp),
    MenuSeparator(),
    MenuCheck(12152, "Show &Grid", "", "Show or hide gridlines"),
    MenuCheck(12222, "S&nap to Grid", "", "Snap to Grid"),
    MenuCheck(12209, "Show &Rulers", "", "Show or hide rulers"),
    MenuCheck(12126, "Show Ruler G&uides", "", "Show or hide ruler guides"),
    MenuCheck(12456, "Show Smart Guides", "", "Show or hide smart guides"),
    MenuSeparator(),
    MenuCheck(12176, "Show &Object Outlines", "", "Show or hide object borders"),
    MenuCheck(11195, "Non-responsive Objects", "", "Toggle non-responsive objects"),
    MenuCheck(11198, "Render Background Image", "", "Show or hide background image (improve performance)"),
    MenuCheck(11196, "Render Hidden Objects", "", "Show or hide hidden objects"),
    MenuSeparator(),
    MenuCheck(18232, "Mobile View", "", "Toggle mobile view"),
    MenuSeparator(),
    MenuSub("Zoom", MenuZoom),
};
} // namespace
const CMenuTable MenuView = MakeMenuTable(ViewRows);
namespace
{

const CMenuRow AdjustRows[] = {
    MenuItem(16433, "Brightness / Contrast..."),
    MenuItem(16431, "Grayscale"),
    MenuItem(16434, "Hue / Saturation..."),
    MenuItem(16435, "Invert Colors"),
    MenuItem(16432, "Invert Luminance"),
    MenuItem(16437, "Replace Color..."),
    MenuItem(16436, "Sepia..."),
    MenuItem(16438, "Temperature / Tint..."),
    MenuSeparator(),
    MenuItem(16439, "Adjust colors from image"),
};
const CMenuTable MenuAdjust = MakeMenuTable(AdjustRows);

const CMenuRow ImportHtmlRows[] = {
    MenuItem(12191, "Import HTML from Computer..."),
    MenuItem(12125, "Import HTML from the Internet..."),
};
const CMenuTable MenuImportHtml = MakeMenuTable(ImportHtmlRows);

const CMenuRow ResponsiveDesignRows[] = {
    MenuItem(18226, "Vozi Breakpoint..."),    MenuSeparator(), MenuItem(12400, "Add Breakpoint..."),
    MenuItem(12401, "Manage Breakpoints..."), MenuSeparator(), MenuCheck(12402, "Default"),
};
const CMenuTable MenuResponsiveDesign = MakeMenuTable(ResponsiveDesignRows);

const CMenuRow ScopeContentRows[] = {
    MenuCheck(16477, "Entire Page"),
    MenuCheck(16478, "Selected Objects Only"),
};
const CMenuTable MenuScopeContent = MakeMenuTable(ScopeContentRows);

const CMenuRow SmartContentRows[] = {
    MenuItem(16479, "Replace Images and Text"),
    MenuItem(16476, "Replace Images"),
    MenuItem(16474, "Replace Text"),
    MenuItem(16475, "Replace Text using AI..."),
    MenuSeparator(),
    MenuFill("Category", MenuFillCategory),
    MenuSub("Scope Content", MenuScopeContent),
};
const CMenuTable MenuSmartContent = MakeMenuTable(SmartContentRows);

const CMenuRow ThemeRows[] = {
    MenuItem(12600, "<no themes>"),
};
const CMenuTable MenuTheme = MakeMenuTable(ThemeRows);

const CMenuRow PageRows[] = {
    MenuItem(12015, "&New Page", "", "Insert a new empty page", MenuDeriveHelp),
    MenuItem(12128, "New Page from &Template...", "", "Insert a new page based on a template", MenuDeriveHelp),
    MenuItem(12020, "&Clone Page", "", "Clone the selected item", MenuDeriveHelp),
    MenuItem(12017, "&Delete Page", "", "Delete the selected page", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12018, "Re&name Page", "F2", "Rename the selected page", MenuDeriveHelp),
    MenuSeparator(),
    MenuSub("Import HTML", MenuImportHtml),
    MenuSeparator(),
    MenuItem(12175, "Page &HTML...", "Shift+Ctrl+P", "View HTML of the page", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12327, "Animations Timeline...", "", "", MenuDeriveHelp),
    MenuItem(12280, "Error &Reports...", "", "", MenuDeriveHelp),
    MenuItem(12328, "Google Analystics..."),
    MenuItem(12121, "&Page Weight...", "", "", MenuDeriveHelp),
    MenuItem(12281, "SEO Assistant...", "", "", MenuDeriveHelp),
    MenuItem(12347, "Site Variables..."),
    MenuSeparator(),
    MenuSub("Smart Content", MenuSmartContent),
    MenuSeparator(),
    MenuSub("Responsive Web Design", MenuResponsiveDesign, 0, MenuSlotBreakpoint),
    MenuSeparator(),
    MenuSub("Adjust", MenuAdjust),
    MenuCheck(16256, "Dark Color Scheme Simulation"),
    MenuSeparator(),
    MenuSub("Theme", MenuTheme, MenuNoTranslate, MenuSlotTheme),
    MenuSeparator(),
    MenuItem(16397, "Translate Selection"),
    MenuItem(16398, "Translate Page"),
    MenuFill("Translate Language", MenuFillTranslateLanguage),
};
} // namespace
const CMenuTable MenuPage = MakeMenuTable(PageRows);
namespace
{

const CMenuRow ChangeCaseRows[] = {
    MenuItem(12700, "&Sentence case", "", "Sentence case"), MenuItem(12701, "&lowercase", "", "Lowercase"),
    MenuItem(12702, "&UPPERCASE", "", "Uppercase"),         MenuItem(12704, "&Capitalize Each Word", "", "Title case"),
    MenuItem(12706, "&tOGGLE cASE", "", "Toggle case"),
};
const CMenuTable MenuChangeCase = MakeMenuTable(ChangeCaseRows);

const CMenuRow DarkColorSchemeRows[] = {
    MenuCheck(16250, "Invert"),      MenuSeparator(), MenuItem(16251, "Invert All"),
    MenuItem(16255, "Uninvert All"), MenuSeparator(), MenuItem(16253, "Invert Child Elements"),
};
const CMenuTable MenuDarkColorScheme = MakeMenuTable(DarkColorSchemeRows);

const CMenuRow LineSpacingRows[] = {
    MenuItem(12282, "0.2"),           MenuItem(12283, "0.4"), MenuItem(12284, "0.6"), MenuItem(12285, "0.8"),
    MenuItem(12286, "1.0 (default)"), MenuItem(12287, "1.1"), MenuItem(12288, "1.2"), MenuItem(12289, "1.3"),
    MenuItem(12290, "1.4"),           MenuItem(12291, "1.5"), MenuItem(12292, "2.0"), MenuSeparator(),
    MenuItem(12293, "Custom..."),
};
const CMenuTable MenuLineSpacing = MakeMenuTable(LineSpacingRows);

const CMenuRow StyleRows[] = {
    MenuItem(12500, "None"),
};
const CMenuTable MenuStyle = MakeMenuTable(StyleRows);

const CMenuRow FormatRows[] = {
    MenuItem(12148, "&Font...", "", "", MenuDeriveHelp),
    MenuItem(12208, "&Style Manager...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12322, "Edit Text"),
    MenuSeparator(),
    MenuCheck(12167, "&Bold", "Ctrl+B"),
    MenuCheck(12168, "&Italic", "Ctrl+I"),
    MenuCheck(12169, "&Underline", "Ctrl+U"),
    MenuCheck(12210, "Stri&kethrough"),
    MenuSeparator(),
    MenuCheck(12212, "Superscript"),
    MenuCheck(12211, "Subscript"),
    MenuSeparator(),
    MenuCheck(12171, "&Left"),
    MenuCheck(12172, "&Center"),
    MenuCheck(12173, "&Right"),
    MenuCheck(12213, "&Justify"),
    MenuSeparator(),
    MenuItem(12273, "Bullet List", "", "", MenuDeriveHelp),
    MenuItem(12274, "Number List", "", "", MenuDeriveHelp),
    MenuItem(12277, "Decrease Indent", "", "", MenuDeriveHelp),
    MenuItem(12276, "Increase Indent", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12707, "Grow Font", "", "", MenuDeriveHelp),
    MenuItem(12708, "Shrink Font", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuSub("Change Case", MenuChangeCase),
    MenuSub("Line Spacing", MenuLineSpacing),
    MenuSeparator(),
    MenuItem(12170, "Text Color...", "", "", MenuDeriveHelp),
    MenuItem(12194, "Background Color...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuSub("Style", MenuStyle, MenuNoTranslate, MenuSlotStyle),
    MenuSeparator(),
    MenuItem(12278, "Remove List Style"),
    MenuItem(12204, "Re&move Formatting"),
    MenuItem(12229, "Remove Lin&k"),
    MenuSeparator(),
    MenuFill("Artificial Intelligence", MenuFillAiImages),
    MenuSeparator(),
    MenuItem(12473, "Copy Style", "Ctrl+Shift+C"),
    MenuItem(12474, "Paste Style", "Ctrl+Shift+V"),
    MenuSeparator(),
    MenuSub("Dark Color Scheme", MenuDarkColorScheme),
};
} // namespace
const CMenuTable MenuFormat = MakeMenuTable(FormatRows);
namespace
{

const CMenuRow TableMenuRows[] = {
    MenuCheck(16021, "&Insert Table", "", "", MenuDeriveHelp),
    MenuItem(12183, "I&nsert Rows or Columns...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12236, "&Merge Cells", "", "", MenuDeriveHelp),
    MenuItem(12237, "&Split Cells", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12185, "&Delete Column", "", "", MenuDeriveHelp),
    MenuItem(12184, "D&elete Row", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12178, "Table Column Width..."),
    MenuItem(12179, "Table Row Height..."),
    MenuSeparator(),
    MenuItem(12187, "Table &HTML...", "", "", MenuDeriveHelp),
    MenuItem(12189, "Ce&ll HTML...", "", "", MenuDeriveHelp),
};
} // namespace
const CMenuTable MenuTableMenu = MakeMenuTable(TableMenuRows);
namespace
{

const CMenuRow AlignRows[] = {
    MenuItem(12000, "&Lefts", "", "", MenuDeriveHelp),
    MenuItem(12008, "&Centers", "", "", MenuDeriveHelp),
    MenuItem(12001, "&Rights", "", "", MenuDeriveHelp | MenuNoTranslate),
    MenuSeparator(),
    MenuItem(12002, "&Tops", "", "", MenuDeriveHelp),
    MenuItem(12007, "&Middles", "", "", MenuDeriveHelp),
    MenuItem(12003, "&Bottoms", "", "", MenuDeriveHelp),
};
const CMenuTable MenuAlign = MakeMenuTable(AlignRows);

const CMenuRow CenterInPageRows[] = {
    MenuItem(12010, "&Horizontal"),
    MenuItem(12009, "&Vertical"),
    MenuItem(12469, "&Both"),
    MenuSeparator(),
    MenuItem(12468, "Make width same as page width"),
};
const CMenuTable MenuCenterInPage = MakeMenuTable(CenterInPageRows);

const CMenuRow MakeSameSizeRows[] = {
    MenuItem(12004, "&Width", "", "", MenuDeriveHelp),
    MenuItem(12005, "&Height", "", "", MenuDeriveHelp),
    MenuItem(12006, "&Both", "", "", MenuDeriveHelp),
};
const CMenuTable MenuMakeSameSize = MakeMenuTable(MakeSameSizeRows);

const CMenuRow RulerGuidesRows[] = {
    MenuItem(12115, "Add &Horizontal Ruler Guide"), MenuItem(12116, "Add &Vertical Ruler Guide"), MenuSeparator(),
    MenuItem(12117, "&Format Ruler Guides..."),     MenuItem(12118, "&Clear All Ruler Guides"),
};
const CMenuTable MenuRulerGuides = MakeMenuTable(RulerGuidesRows);

const CMenuRow SpaceEvenlyRows[] = {
    MenuItem(12011, "&Across", "", "", MenuDeriveHelp),
    MenuItem(12012, "&Down", "", "", MenuDeriveHelp),
};
const CMenuTable MenuSpaceEvenly = MakeMenuTable(SpaceEvenlyRows);

const CMenuRow StackingOrderRows[] = {
    MenuItem(12198, "Move To Front", "Shift+Num +", "", MenuDeriveHelp),
    MenuItem(12199, "Move To Back", "Shift+Num -", "", MenuDeriveHelp),
    MenuItem(12200, "Move Forward", "Num +", "", MenuDeriveHelp),
    MenuItem(12201, "Move Back", "Num -", "", MenuDeriveHelp),
};
const CMenuTable MenuStackingOrder = MakeMenuTable(StackingOrderRows);

const CMenuRow VisibilityRows[] = {
    MenuItem(12455, "Hide"),
    MenuItem(12484, "Hide All"),
    MenuItem(12483, "Show All"),
};
const CMenuTable MenuVisibility = MakeMenuTable(VisibilityRows);

const CMenuRow ArrangeRows[] = {
    MenuSub("&Align", MenuAlign),
    MenuSub("&Space Evenly", MenuSpaceEvenly),
    MenuSub("&Center in Page", MenuCenterInPage),
    MenuSub("&Make Same Size", MenuMakeSameSize),
    MenuSub("Arra&nge", MenuStackingOrder),
    MenuSeparator(),
    MenuItem(18226, "Vozi Breakpoint..."),
    MenuSeparator(),
    MenuItem(16257, "Protected Content..."),
    MenuSub("Visibility", MenuVisibility),
    MenuSeparator(),
    MenuItem(12462, "Restore Position (RWD)"),
    MenuItem(12463, "Scale (RWD)"),
    MenuSeparator(),
    MenuItem(12458, "Flexbox..."),
    MenuSeparator(),
    MenuItem(12238, "&Group", "", "", MenuDeriveHelp),
    MenuItem(12239, "&Ungroup", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12242, "Merge Objects"),
    MenuItem(12243, "Split Objects"),
    MenuSeparator(),
    MenuItem(12244, "Set &Tab Order"),
    MenuSeparator(),
    MenuSub("Ruler Guides...", MenuRulerGuides),
    MenuItem(12165, "&Guide Settings...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuCheck(12263, "Edit Points", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12457, "Save As Block"),
};
} // namespace
const CMenuTable MenuArrange = MakeMenuTable(ArrangeRows);
namespace
{

const CMenuRow ToolsRows[] = {
    MenuItem(12326, "Animation Manager...", "", "", MenuDeriveHelp),
    MenuItem(12231, "&Asset Manager...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12279, "&Extensions Manager...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12349, "&Google Fonts...", "", "", MenuDeriveHelp),
    MenuItem(12134, "Image Converter...", "", "", MenuDeriveHelp),
    MenuItem(12132, "robots.txt...", "", "", MenuDeriveHelp),
    MenuItem(12295, "&Site Search Settings...", "", "", MenuDeriveHelp),
    MenuItem(12119, "Site &Map...", "", "", MenuDeriveHelp),
    MenuItem(12297, "&Theme Manager...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(5022, "&Preferences...", "Ctrl+,", "", MenuDeriveHelp),
};
} // namespace
const CMenuTable MenuTools = MakeMenuTable(ToolsRows);
namespace
{

const CMenuRow HelpRows[] = {
    MenuItem(5009, "&%s Help", "F1", "", MenuNoTranslate | MenuProductName),
    MenuSeparator(),
    MenuItem(12470, "X (Twitter)...", "", "Corvela on X..."),
    MenuItem(12471, "What's New...", "", "What's New..."),
    MenuSeparator(),
    MenuItem(12196, "Online support forum...", "", "Online support forum..."),
    MenuItem(12154, "Visit the website...", "", "Visit the website..."),
    MenuSeparator(),
    MenuItem(12129, "Check for Updates Online", "", "Check for Updates Online"),
    MenuItem(16482, "Examples", "", "Browse a collection of examples projects"),
    MenuItem(5014, "&About"),
};
} // namespace
const CMenuTable MenuHelp = MakeMenuTable(HelpRows);
namespace
{

const CMenuRow StabilityAiRows[] = {
    MenuItem(18105, "Create a new image with the same style..."),
    MenuItem(18106, "Erase..."),
    MenuItem(18107, "Search and Recolor..."),
    MenuItem(18108, "Search and Replace..."),
    MenuItem(18109, "Sketch to Image..."),
    MenuItem(18110, "Upscale..."),
};
const CMenuTable MenuStabilityAi = MakeMenuTable(StabilityAiRows);

const CMenuRow AiImagesRows[] = {
    MenuItem(16260, "Create a new image with AI..."),
    MenuItem(16261, "Create a variation of an existing image..."),
    MenuItem(16262, "Image Enhancement (in-painting)..."),
    MenuItem(16263, "Image Expand (out-painting)..."),
    MenuItem(16265, "Remove Background with AI..."),
    MenuSeparator(),
    MenuItem(16266, "AI Vision..."),
    MenuSeparator(),
    MenuSub("Stability AI", MenuStabilityAi),
};
const CMenuTable MenuAiImages = MakeMenuTable(AiImagesRows);

const CMenuRow ArtisticRows[] = {
    MenuItem(12099, "Aquarelle..."),
    MenuItem(12101, "Comic"),
    MenuItem(12106, "Flame"),
    MenuItem(12093, "Glow..."),
    MenuItem(12090, "Impressionism..."),
    MenuItem(12092, "Neon Glow..."),
    MenuItem(12069, "Old Photo..."),
    MenuItem(12073, "Pencil"),
    MenuItem(12072, "Psychedelic..."),
    MenuItem(12051, "Sepia"),
    MenuItem(12074, "Sketch..."),
    MenuItem(12075, "Solarize..."),
    MenuItem(12060, "Splash..."),
    MenuItem(12098, "Thermique"),
};
const CMenuTable MenuArtistic = MakeMenuTable(ArtisticRows);

const CMenuRow SwapColorChannelsRows[] = {
    MenuItem(12076, "RGB -> RBG"), MenuItem(12077, "RGB -> BRG"), MenuItem(12078, "RGB -> BGR"),
    MenuItem(12079, "RGB -> GRB"), MenuItem(12080, "RGB -> GBR"),
};
const CMenuTable MenuSwapColorChannels = MakeMenuTable(SwapColorChannelsRows);

const CMenuRow ColorsRows[] = {
    MenuItem(12048, "Colorize..."),
    MenuItem(12459, "Color Overlay..."),
    MenuItem(12031, "GrayScale"),
    MenuItem(12081, "Invert Luminance"),
    MenuItem(12049, "Negative"),
    MenuSub("Swap Color Channels", MenuSwapColorChannels),
    MenuSeparator(),
    MenuItem(12065, "Gold..."),
    MenuItem(12066, "Ice..."),
    MenuItem(12064, "Metallic..."),
    MenuSeparator(),
    MenuItem(12084, "Replace Color..."),
};
const CMenuTable MenuColors = MakeMenuTable(ColorsRows);

const CMenuRow ConvolveRows[] = {
    MenuItem(12034, "Blur"),
    MenuItem(12041, "Blur More"),
    MenuItem(12091, "Gaussian Blur..."),
    MenuItem(12071, "Motion Blur..."),
    MenuItem(12035, "Soften"),
    MenuSeparator(),
    MenuItem(12102, "Diffuse..."),
    MenuSeparator(),
    MenuItem(12036, "Sharpen"),
    MenuItem(12070, "Sharpen More"),
};
const CMenuTable MenuConvolve = MakeMenuTable(ConvolveRows);

const CMenuRow DistortRows[] = {
    MenuItem(12046, "Cylinder"),
    MenuItem(12063, "Fish Eye..."),
    MenuItem(12043, "Pinch"),
    MenuItem(12044, "Punch"),
    MenuItem(12082, "Ripple..."),
    MenuItem(12045, "Twirl"),
    MenuItem(12088, "Water Reflection..."),
};
const CMenuTable MenuDistort = MakeMenuTable(DistortRows);

const CMenuRow EdgeRows[] = {
    MenuItem(12032, "Edge Linear"), MenuItem(12038, "Edge Non Linear"), MenuItem(12037, "Erode"),
    MenuItem(12089, "Laplace"),     MenuItem(12083, "Sobel"),
};
const CMenuTable MenuEdge = MakeMenuTable(EdgeRows);

const CMenuRow NoiseRows[] = {
    MenuItem(12047, "Jitter"),
    MenuItem(12040, "Median"),
    MenuItem(12039, "Noise"),
};
const CMenuTable MenuNoise = MakeMenuTable(NoiseRows);

const CMenuRow OtherRows[] = {
    MenuItem(12033, "Emboss"),
    MenuItem(12103, "Emboss More"),
    MenuSeparator(),
    MenuItem(12104, "Engrave"),
    MenuItem(12105, "Engrave More"),
    MenuSeparator(),
    MenuItem(12107, "Buttonize..."),
    MenuItem(12059, "Inner Bevel Frame..."),
    MenuItem(12087, "Mosaic Tiles..."),
    MenuItem(12056, "Pixelate..."),
    MenuItem(12108, "Reflection..."),
    MenuItem(12058, "Soft Edges..."),
    MenuSeparator(),
    MenuItem(12068, "Split.."),
};
const CMenuTable MenuOther = MakeMenuTable(OtherRows);

const CMenuRow ImageEffectsRows[] = {
    MenuSub("Artistic", MenuArtistic),
    MenuSub("Colors", MenuColors),
    MenuSub("Convolve", MenuConvolve),
    MenuSub("Distort", MenuDistort),
    MenuSub("Edge", MenuEdge),
    MenuSub("Noise", MenuNoise),
    MenuSub("Other", MenuOther),
    MenuSeparator(),
    MenuItem(18101, "Remove all effects"),
};
const CMenuTable MenuImageEffects = MakeMenuTable(ImageEffectsRows);

const CMenuRow ImageToolsRows[] = {
    MenuItem(12026, "Rotate Left 90 degrees", "", "", MenuDeriveHelp),
    MenuItem(12027, "Rotate Right 90 degrees", "", "", MenuDeriveHelp),
    MenuItem(12028, "Flip Horizontal", "", "", MenuDeriveHelp),
    MenuItem(12029, "Flip Vertical", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12022, "&More Contrast", "", "", MenuDeriveHelp),
    MenuItem(12023, "&Less Contrast", "", "", MenuDeriveHelp),
    MenuItem(12024, "More &Brightness", "", "", MenuDeriveHelp),
    MenuItem(12025, "Less Bright&ness", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12062, "Hue/Saturation...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuCheck(12055, "&Crop", "", "", MenuDeriveHelp),
    MenuItem(12052, "Resample", "", "", MenuDeriveHelp),
    MenuItem(12054, "Slice...", "", "", MenuDeriveHelp),
    MenuItem(12061, "Stencil...", "", "", MenuDeriveHelp),
    MenuSeparator(),
    MenuItem(12095, "Water Mark...", "", "", MenuDeriveHelp),
};
const CMenuTable MenuImageTools = MakeMenuTable(ImageToolsRows);

const CMenuRow ImageSubmenusRows[] = {
    MenuSub("Artificial Intelligence", MenuAiImages),
    MenuSub("Image Tools", MenuImageTools),
    MenuSub("Image Effects", MenuImageEffects),
};
} // namespace
const CMenuTable MenuImageSubmenus = MakeMenuTable(ImageSubmenusRows);
