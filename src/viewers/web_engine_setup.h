#pragma once
// The web engine starts with the first browser pane, not with the program.
class QWebEngineProfile;

// The profile every pane shares: kept in memory only (no cache or cookies on disk), created
// with the first pane. Prepares the engine's environment first.
QWebEngineProfile* sharedWebProfile();
