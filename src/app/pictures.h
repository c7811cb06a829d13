#pragma once
// The program's own pictures, drawn as vectors at whatever size and screen scale they are
// shown, so they stay sharp on a high-resolution screen and match one another in size.
#include <QIcon>

enum class ToolbarPicture { New, Open, Save, Setup, Tools, Info, Library, Exit, Switch };
QIcon toolbarIcon(ToolbarPicture picture);

// Tree nodes: a folder that opens and a document that is marked while selected.
enum class NodePicture { Folder, Document };
QIcon nodeIcon(NodePicture picture);
