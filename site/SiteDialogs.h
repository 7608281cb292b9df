// Registers the site layer's dialogs with the objects layer's property
// classes (the link dialog, the popup-window dialog and the events panel).
// The application calls it once at start-up.
#pragma once

void RegisterSiteDialogs();
