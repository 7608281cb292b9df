#include "core/JQueryUIIconNames.h"

namespace
{

struct IconNamePair
{
    const char* jQueryUI;
    const char* fontAwesome;
};

const IconNamePair kIconNames[JQUERY_UI_ICON_COUNT] = {
    {"ui-icon-caret-1-n", "angle-up"},                      // 0
    {"ui-icon-caret-1-ne", "angle-up"},                     // 1
    {"ui-icon-caret-1-e", "angle-right"},                   // 2
    {"ui-icon-caret-1-se", "angle-right"},                  // 3
    {"ui-icon-caret-1-s", "angle-down"},                    // 4
    {"ui-icon-caret-1-sw", "angle-down"},                   // 5
    {"ui-icon-caret-1-w", "angle-left"},                    // 6
    {"ui-icon-caret-1-nw", "angle-left"},                   // 7
    {"ui-icon-caret-2-n-s", "sort"},                        // 8
    {"ui-icon-caret-2-e-w", "exchange"},                    // 9
    {"ui-icon-triangle-1-n", "caret-up"},                   // 10
    {"ui-icon-triangle-1-ne", "caret-up"},                  // 11
    {"ui-icon-triangle-1-e", "caret-right"},                // 12
    {"ui-icon-triangle-1-se", "caret-right"},               // 13
    {"ui-icon-triangle-1-s", "caret-down"},                 // 14
    {"ui-icon-triangle-1-sw", "caret-down"},                // 15
    {"ui-icon-triangle-1-w", "caret-left"},                 // 16
    {"ui-icon-triangle-1-nw", "caret-left"},                // 17
    {"ui-icon-triangle-2-n-s", "sort"},                     // 18
    {"ui-icon-triangle-2-e-w", "arrows-h"},                 // 19
    {"ui-icon-arrow-1-n", "arrow-up"},                      // 20
    {"ui-icon-arrow-1-ne", "arrow-up"},                     // 21
    {"ui-icon-arrow-1-e", "arrow-right"},                   // 22
    {"ui-icon-arrow-1-se", "arrow-right"},                  // 23
    {"ui-icon-arrow-1-s", "arrow-down"},                    // 24
    {"ui-icon-arrow-1-sw", "arrow-down"},                   // 25
    {"ui-icon-arrow-1-w", "arrow-left"},                    // 26
    {"ui-icon-arrow-1-nw", "arrow-left"},                   // 27
    {"ui-icon-arrow-2-n-s", "arrows-v"},                    // 28
    {"ui-icon-arrow-2-ne-sw", "expand"},                    // 29
    {"ui-icon-arrow-2-e-w", "arrows-h"},                    // 30
    {"ui-icon-arrow-2-se-nw", "arrows-alt"},                // 31
    {"ui-icon-arrowstop-1-n", "chevron-up"},                // 32
    {"ui-icon-arrowstop-1-e", "chevron-right"},             // 33
    {"ui-icon-arrowstop-1-s", "chevron-down"},              // 34
    {"ui-icon-arrowstop-1-w", "chevron-left"},              // 35
    {"ui-icon-arrowthick-1-n", "arrow-up"},                 // 36
    {"ui-icon-arrowthick-1-ne", "long-arrow-up"},           // 37
    {"ui-icon-arrowthick-1-e", "arrow-right"},              // 38
    {"ui-icon-arrowthick-1-se", "long-arrow-right"},        // 39
    {"ui-icon-arrowthick-1-s", "arrow-down"},               // 40
    {"ui-icon-arrowthick-1-sw", "long-arrow-down"},         // 41
    {"ui-icon-arrowthick-1-w", "arrow-left"},               // 42
    {"ui-icon-arrowthick-1-nw", "long-arrow-left"},         // 43
    {"ui-icon-arrowthick-2-n-s", "arrows-v"},               // 44
    {"ui-icon-arrowthick-2-ne-sw", "expand"},               // 45
    {"ui-icon-arrowthick-2-e-w", "arrows-h"},               // 46
    {"ui-icon-arrowthick-2-se-nw", "arrows-alt"},           // 47
    {"ui-icon-arrowthickstop-1-n", "chevron-circle-up"},    // 48
    {"ui-icon-arrowthickstop-1-e", "chevron-circle-right"}, // 49
    {"ui-icon-arrowthickstop-1-s", "chevron-circle-down"},  // 50
    {"ui-icon-arrowthickstop-1-w", "chevron-circle-left"},  // 51
    {"ui-icon-arrowreturnthick-1-w", "reply"},              // 52
    {"ui-icon-arrowreturnthick-1-n", "level-up"},           // 53
    {"ui-icon-arrowreturnthick-1-e", "share"},              // 54
    {"ui-icon-arrowreturnthick-1-s", "level-down"},         // 55
    {"ui-icon-arrowreturn-1-w", "caret-left"},              // 56
    {"ui-icon-arrowreturn-1-n", "caret-up"},                // 57
    {"ui-icon-arrowreturn-1-e", "caret-down"},              // 58
    {"ui-icon-arrowreturn-1-s", "caret-right"},             // 59
    {"ui-icon-arrowrefresh-1-w", "undo"},                   // 60
    {"ui-icon-arrowrefresh-1-n", "undo"},                   // 61
    {"ui-icon-arrowrefresh-1-e", "repeat"},                 // 62
    {"ui-icon-arrowrefresh-1-s", "repeat"},                 // 63
    {"ui-icon-arrow-4", "arrows"},                          // 64
    {"ui-icon-arrow-4-diag", "arrows-alt"},                 // 65
    {"ui-icon-extlink", "share-square-o"},                  // 66
    {"ui-icon-newwin", "window-restore"},                   // 67
    {"ui-icon-refresh", "refresh"},                         // 68
    {"ui-icon-shuffle", "random"},                          // 69
    {"ui-icon-transfer-e-w", "exchange"},                   // 70
    {"ui-icon-transferthick-e-w", "exchange"},              // 71
    {"ui-icon-folder-collapsed", "folder"},                 // 72
    {"ui-icon-folder-open", "folder-open"},                 // 73
    {"ui-icon-document", "file"},                           // 74
    {"ui-icon-document-b", "file-o"},                       // 75
    {"ui-icon-note", "sticky-note-o"},                      // 76
    {"ui-icon-mail-closed", "envelope-o"},                  // 77
    {"ui-icon-mail-open", "envelope-open-o"},               // 78
    {"ui-icon-suitcase", "suitcase"},                       // 79
    {"ui-icon-comment", "comment"},                         // 80
    {"ui-icon-person", "user"},                             // 81
    {"ui-icon-print", "print"},                             // 82
    {"ui-icon-trash", "trash"},                             // 83
    {"ui-icon-locked", "lock"},                             // 84
    {"ui-icon-unlocked", "unlock"},                         // 85
    {"ui-icon-bookmark", "bookmark"},                       // 86
    {"ui-icon-tag", "tag"},                                 // 87
    {"ui-icon-home", "home"},                               // 88
    {"ui-icon-flag", "flag"},                               // 89
    {"ui-icon-calendar", "calendar"},                       // 90
    {"ui-icon-cart", "shopping-cart"},                      // 91
    {"ui-icon-pencil", "pencil"},                           // 92
    {"ui-icon-clock", "clock-o"},                           // 93
    {"ui-icon-disk", "save"},                               // 94
    {"ui-icon-calculator", "calculator"},                   // 95
    {"ui-icon-zoomin", "search-plus"},                      // 96
    {"ui-icon-zoomout", "search-minus"},                    // 97
    {"ui-icon-search", "search"},                           // 98
    {"ui-icon-wrench", "wrench"},                           // 99
    {"ui-icon-gear", "gear"},                               // 100
    {"ui-icon-heart", "heart"},                             // 101
    {"ui-icon-star", "star"},                               // 102
    {"ui-icon-link", "link"},                               // 103
    {"ui-icon-cancel", "ban"},                              // 104
    {"ui-icon-plus", "plus"},                               // 105
    {"ui-icon-plusthick", "plus"},                          // 106
    {"ui-icon-minus", "minus"},                             // 107
    {"ui-icon-minusthick", "minus"},                        // 108
    {"ui-icon-close", "times"},                             // 109
    {"ui-icon-closethick", "times"},                        // 110
    {"ui-icon-key", "key"},                                 // 111
    {"ui-icon-lightbulb", "lightbulb-o"},                   // 112
    {"ui-icon-scissors", "cut"},                            // 113
    {"ui-icon-clipboard", "paste"},                         // 114
    {"ui-icon-copy", "copy"},                               // 115
    {"ui-icon-contact", "id-card-o"},                       // 116
    {"ui-icon-image", "picture-o"},                         // 117
    {"ui-icon-video", "film"},                              // 118
    {"ui-icon-script", "code"},                             // 119
    {"ui-icon-alert", "exclamation-triangle"},              // 120
    {"ui-icon-info", "info-circle"},                        // 121
    {"ui-icon-notice", "exclamation"},                      // 122
    {"ui-icon-help", "question"},                           // 123
    {"ui-icon-check", "check"},                             // 124
    {"ui-icon-bullet", "circle"},                           // 125
    {"ui-icon-radio-off", "circle-o"},                      // 126
    {"ui-icon-radio-on", "dot-circle-o"},                   // 127
    {"ui-icon-pin-w", "map-pin"},                           // 128
    {"ui-icon-pin-s", "thumb-tack"},                        // 129
    {"ui-icon-play", "play"},                               // 130
    {"ui-icon-pause", "pause"},                             // 131
    {"ui-icon-seek-next", "forward"},                       // 132
    {"ui-icon-seek-prev", "backward"},                      // 133
    {"ui-icon-seek-end", "step-forward"},                   // 134
    {"ui-icon-seek-start", "step-backward"},                // 135
    {"ui-icon-seek-first", "step-backward"},                // 136
    {"ui-icon-stop", "stop"},                               // 137
    {"ui-icon-eject", "eject"},                             // 138
    {"ui-icon-volume-off", "volume-off"},                   // 139
    {"ui-icon-volume-on", "volume-up"},                     // 140
    {"ui-icon-power", "power-off"},                         // 141
    {"ui-icon-signal-diag", "rss"},                         // 142
    {"ui-icon-signal", "signal"},                           // 143
    {"ui-icon-battery-0", "battery-empty"},                 // 144
    {"ui-icon-battery-1", "battery-quarter"},               // 145
    {"ui-icon-battery-2", "battery-half"},                  // 146
    {"ui-icon-battery-3", "battery-full"},                  // 147
    {"ui-icon-circle-plus", "plus-circle"},                 // 148
    {"ui-icon-circle-minus", "minus-circle"},               // 149
    {"ui-icon-circle-close", "times-circle"},               // 150
    {"ui-icon-circle-triangle-e", "chevron-circle-right"},  // 151
    {"ui-icon-circle-triangle-s", "chevron-circle-down"},   // 152
    {"ui-icon-circle-triangle-w", "chevron-circle-left"},   // 153
    {"ui-icon-circle-triangle-n", "chevron-circle-up"},     // 154
    {"ui-icon-circle-arrow-e", "arrow-circle-right"},       // 155
    {"ui-icon-circle-arrow-s", "arrow-circle-down"},        // 156
    {"ui-icon-circle-arrow-w", "arrow-circle-left"},        // 157
    {"ui-icon-circle-arrow-n", "arrow-circle-up"},          // 158
    {"ui-icon-circle-zoomin", "search-plus"},               // 159
    {"ui-icon-circle-zoomout", "search-minus"},             // 160
    {"ui-icon-circle-check", "check-circle"},               // 161
    {"ui-icon-circlesmall-plus", "plus-square-o"},          // 162
    {"ui-icon-circlesmall-minus", "minus-square-o"},        // 163
    {"ui-icon-circlesmall-close", "times-circle-o"},        // 164
    {"ui-icon-squaresmall-plus", "plus-square"},            // 165
    {"ui-icon-squaresmall-minus", "minus-square"},          // 166
    {"ui-icon-squaresmall-close", "times-circle"},          // 167
    {"ui-icon-grip-dotted-vertical", "ellipsis-v"},         // 168
    {"ui-icon-grip-dotted-horizontal", "ellipsis-h"},       // 169
    {"ui-icon-grip-solid-vertical", "ellipsis-v"},          // 170
    {"ui-icon-grip-solid-horizontal", "ellipsis-h"},        // 171
    {"ui-icon-gripsmall-diagonal-se", "bars"},              // 172
    {"ui-icon-grip-diagonal-se", "bars"},                   // 173
};

} // namespace

wxString GetJQueryUIIconName(int number)
{
    if (number < 0 || number >= JQUERY_UI_ICON_COUNT)
        return wxEmptyString;
    return wxString::FromAscii(kIconNames[number].jQueryUI);
}

wxString GetFontAwesomeIconName(int number)
{
    if (number < 0 || number >= JQUERY_UI_ICON_COUNT)
        return wxEmptyString;
    return wxString::FromAscii(kIconNames[number].fontAwesome);
}
