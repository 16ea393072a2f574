#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

// The system's XML engine: the whole document is one text, elements are records of offsets into
// it, and the caller walks and builds the tree through three current positions (parent, main,
// child). Parsing is tolerant and reports what it found wrong as result markup; in file mode a
// large file is read or written in chunks while the caller navigates or builds it.
class CZyrXmlDocument
{
public:
    // Node types: the current node, the tokenizer's kinds and the type argument of InsertNode.
    static constexpr int kNodeElement = 1;
    static constexpr int kNodeText = 2;
    static constexpr int kNodeWhitespace = 4;
    static constexpr int kNodeCData = 8;
    static constexpr int kNodeProcessingInstruction = 16;
    static constexpr int kNodeComment = 32;
    static constexpr int kNodeDocumentType = 64;
    static constexpr int kNodeEndTag = 128;

    // Document flags.
    static constexpr unsigned kDocUtf16Le = 0x01;
    static constexpr unsigned kDocUtf8Bom = 0x04;
    static constexpr unsigned kDocIgnoreCase = 0x08;
    static constexpr unsigned kDocReadFile = 0x10;
    static constexpr unsigned kDocWriteFile = 0x20;
    static constexpr unsigned kDocAppendFile = 0x40;
    static constexpr unsigned kDocUtf16Be = 0x80;
    static constexpr unsigned kDocTrimWhitespace = 0x100;
    static constexpr unsigned kDocCollapseWhitespace = 0x200;

    // Flags of AddElement and InsertNode.
    static constexpr int kAddCData = 1;
    static constexpr int kAddNoLineBreak = 2;
    static constexpr int kAddSpaceBeforeSlash = 4;
    static constexpr int kAddKeepReferences = 8;
    static constexpr int kAddStartTagOnly = 0x10;
    static constexpr int kAddBefore = 0x2000;
    static constexpr int kAddChild = 0x4000;

    CZyrXmlDocument();
    ~CZyrXmlDocument();
    CZyrXmlDocument(const CZyrXmlDocument&) = delete;
    CZyrXmlDocument& operator=(const CZyrXmlDocument&) = delete;

    // A null text empties the document and frees the element table; any other text is parsed.
    // Returns whether the text is well formed; refused in file mode.
    bool SetDocumentText(const QString& text);
    const QString& GetDocumentText() const { return m_strDoc; }
    const QString& GetResult() const { return m_strResult; }
    unsigned GetDocFlags() const { return m_nDocFlags; }
    void SetDocFlags(unsigned flags) { m_nDocFlags = flags; }

    bool FindElement(const QString& path = QString());
    bool EnterElement();
    bool LeaveElement();
    QString GetElementName() const;
    QString GetElementText();
    // In a file read in chunks: the text of at most limit + 1 characters; a longer one is read to
    // its end without being kept, so that memory stays bounded by the limit.
    QString GetElementText(qsizetype limit);
    // True when the current element is known to hold no element: it is empty, or its content has
    // been read (in a file read in chunks, by GetElementText) to its end without meeting one.
    bool HoldsNoElement() const;
    // In a file read in chunks: true once reading met the end of the file inside an element that
    // its end tag had not closed, so that what the last steps found missing was cut off.
    bool IsCut() const;
    QString GetAttribute(const QString& name) const;
    QString GetAttributeName(int n) const;

    bool AddElement(const QString& name, const QString& data = QString(), int flags = 0);
    // As AddElement, with content that is markup already, written as it stands (the caller makes
    // it well formed). The engine keeps no records of the elements inside, so only a file being
    // written, which is not navigated, takes it: a whole row of values goes in as one insertion.
    bool AddElementMarkup(const QString& name, QStringView markup, int flags = 0);
    bool InsertNode(int type, const QString& text, int flags = 0);
    bool SetAttribute(const QString& name, const QString& value);
    bool SetAttributeNumber(const QString& name, int value);

    // File mode: flags kDocReadFile, or kDocWriteFile (with kDocAppendFile); a writer may add
    // kDocUtf16Le, kDocUtf8Bom or kDocUtf16Be. encoding, when given, hands back the detected
    // encoding of a file read, or forces the encoding of a byte-oriented file.
    bool Open(const QString& fileName, unsigned flags, QString* encoding = nullptr);
    // False when a write or the close of a written file failed: what it holds is not whole.
    bool Close();
    // The system's error number of the first write, or close, of the written file that failed since it was opened;
    // 0 while all succeeded. Once a write failed, nothing more is added.
    int GetFileError() const { return m_nFileError; }

    // Base64 as the transfer file carries it: CR LF first, after every 64 characters and after
    // a padded last group.
    static QString EncodeBase64(const QByteArray& bytes);
    // Decodes into buffer; a capacity of 0 asks for the largest possible length; 0 when the
    // decoded bytes do not fit.
    static qsizetype DecodeBase64(QStringView text, char* buffer, qsizetype capacity);

private:
    struct ElemPos
    {
        int start = 0;
        int length = 0;
        int startTagLength = 0;
        int endTagLength = 0;
        unsigned flags = 0;
        int parent = 0;
        int firstChild = 0;
        int next = 0;
        int prev = 0;
    };

    // Records live in fixed blocks, so a position stays valid while the table grows.
    class ElemTable
    {
    public:
        // Inline: every step of the engine goes through here.
        ElemPos& operator[](int pos) { return m_blocks[static_cast<size_t>(pos / kBlockSize)][pos % kBlockSize]; }
        const ElemPos& operator[](int pos) const
        {
            return m_blocks[static_cast<size_t>(pos / kBlockSize)][pos % kBlockSize];
        }
        int Capacity() const { return static_cast<int>(m_blocks.size()) * kBlockSize; }
        void Reserve(int records);
        void Clear() { m_blocks.clear(); }

    private:
        // Small blocks keep an empty document cheap; a large one simply holds more of them.
        static constexpr int kBlockSize = 1024;
        std::vector<std::unique_ptr<ElemPos[]>> m_blocks;
    };

    struct Token;
    struct PathStep;
    struct FileState;
    struct ReadLevel;

    // Element records
    int NewElemPos();
    void ReleaseElemPos(int pos);
    void ReleaseSubtree(int pos);
    void LinkAsLastChild(int parent, int pos);
    void LinkAfter(int sibling, int pos);
    void LinkBefore(int sibling, int pos);
    void Unlink(int pos);
    void ResetPositions();
    void ResetTable(int records);

    // Tokenizer and parser
    void NextToken(QStringView text, int offset, int base, Token& token) const;
    int ParseElements(int parentPos);
    void CloseImplicitly(int pos, int closeOffset);
    void AddResult(const QString& name, const std::vector<std::pair<QString, QString>>& attributes = {});

    // Names, attributes and data
    QStringView StartTag(int pos) const;
    QString TagName(QStringView tag) const;
    bool NamesEqual(QStringView a, QStringView b) const;
    bool TagNameMatches(QStringView tag, QStringView name) const;
    bool FindAttribute(QStringView tag, QStringView name, int& valueStart, int& valueLength, bool& quoted) const;
    // True for the main element of a file read whose start tag is the name alone ("<name>" or
    // "<name/>"): it holds no attribute, known from the tag's length without reading the tag.
    bool IsBareMainElement() const;
    // Takes the text by value: without the flags it passes on as it came, with no copy.
    QString ApplyWhitespaceFlags(QString text) const;
    QString DecodeText(QStringView text) const;
    QString ContentData(QStringView content) const;
    QString NodeData() const;

    // Paths
    static bool ParsePath(const QString& path, std::vector<PathStep>& steps, bool& absolute, bool& anywhere);
    bool StepMatches(int pos, const PathStep& step) const;
    bool FindInMemory(const QString& path);
    int FindPath(int parent, const std::vector<PathStep>& steps, size_t index, int after) const;

    // Editing
    bool InsertEmptyElement(const QString& name, int flags);
    QString& StartElementText(const QString& name, qsizetype contentSize);
    bool InsertElementText(const QString& name, int flags);
    bool InsertText(const QString& node, int flags, int startTagLength, int endTagLength, int nodeType);
    void ShiftAfter(int pos, int delta);
    void GrowAncestors(int pos, int delta);

    // File mode
    bool ReadChunk();
    void DropConsumed();
    // A text node that runs to the end of the window comes in parts when partText is set.
    bool ReadNodeAt(int offset, Token& token, bool partText = false);
    int ReadSkipContent(const QString& name, size_t ancestors, bool stopAtChild, QString* data, qsizetype limit = -1);
    bool FindInStream(const QString& path);
    // The next element of any name when its start tag, without a quote, is whole in the window:
    // what the step of a token would find, in one pass over the tag. False, with nothing read,
    // for any other node.
    bool FindNextInWindow();
    void TakeMainElement(int start, int length, bool empty);
    QStringView MainTag() const;
    void KeepMainTag();
    int CountChild(ReadLevel& level, QStringView key, const QString** name);
    QString KeptName(QStringView name);
    QString DeclaredEncoding(QStringView text) const;
    bool WriteText(QStringView text);
    void FlushBefore(int offset);
    void PruneWritten(int pos, int written);
    bool IsInStack(int pos) const;
    void FileError(const QString& call);

    QString m_strDoc;
    QString m_strResult;
    QString m_strElement; // AddElement's buffer
    int m_iPosParent = 0;
    int m_iPos = 0;
    int m_iPosChild = 0;
    int m_iPosFree = 1;
    int m_iPosDeleted = 0;
    int m_nNodeType = 0;
    int m_nNodeOffset = 0;
    int m_nNodeLength = 0;
    unsigned m_nDocFlags = 0;
    int m_nFileError = 0;
    std::unique_ptr<FileState> m_pFile;
    std::unique_ptr<ElemTable> m_pElemPosTree;
};
