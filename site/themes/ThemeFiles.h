// The files of a user-interface theme in the user data folder: the folder
// "themes/<theme name>" with the theme's style sheet and images, made from
// the shipped "ui-lightness" theme, and "preview.png", the picture that theme
// choices show.
#pragma once

#include <wx/string.h>

class CTheme;

// Writes the theme's folder into the user data folder's "themes" folder:
// the files of the shipped "ui-lightness" folder it lacks, and
// "preview.png" drawn from the theme's state colours. Without the shipped
// folder nothing is written (quiet: without a message). A theme name that is
// no plain folder name writes nothing. False when nothing was written.
bool SaveThemeFiles(const CTheme& theme, bool quiet);
