#pragma once
// The reference documents of the two tree viewers: per insurer a terms folder and a law
// folder under the program folder, and the titles listed in the base database.
#include <QString>
#include <QVector>

enum class DocKind { Terms, Law };

// The file name attached to a tree node, relative to the viewer's document folder.
struct TFileData {
    QString FileName;
};

struct DocNode {
    QString caption;
    TFileData data;
};

struct DocTree {
    QString rootCaption;
    QVector<DocNode> nodes;  // children of the root, in OrderBy order
};

// The insurer's folder name (its registry key) for an insurer with a wizard; empty otherwise.
QString insurerFolderName(int companyIndex);

// "Info/Insure/<insurer>/" or "Info/Law/<insurer>/" relative to AppPath; empty when the
// insurer has no folder.
QString docFolderFor(DocKind kind, int companyIndex);

// The insurer's full name on the terms root; always "法律法规" for laws.
QString rootCaptionFor(DocKind kind, int companyIndex);

// The table and title column of each list, shared with the sample-data generator.
QString docTableFor(DocKind kind);
QString docTitleColumnFor(DocKind kind);

// Reads the titles of the insurer (Flag = companyIndex) from the base database in OrderBy
// order. Database failures escape as DataError.
DocTree loadDocTree(DocKind kind, int companyIndex);

// The absolute path of fileName inside folder, or an empty string when the name would lead
// out of it: an absolute path, a drive or URL prefix, ".." climbing above the folder, or a
// link inside the folder that points elsewhere. Backslashes count as separators.
QString confinedDocumentPath(const QString& folder, const QString& fileName);
