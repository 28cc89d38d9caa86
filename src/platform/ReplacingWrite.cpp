#include "platform/ReplacingWrite.h"

#include "platform/FileSystem.h"

namespace quarvel {

namespace {
ReplaceOutcome failed(ReplaceFailure failure, std::string message)
{
    return ReplaceOutcome::failure(failure, std::move(message));
}
} // namespace

ReplacingWrite::ReplacingWrite(const std::string& path, std::string_view newFileName, NewFileName naming)
    : m_path(linkTarget(path)), m_newPath(siblingPath(m_path, newFileName)), m_naming(naming)
{
}

ReplacingWrite::~ReplacingWrite()
{
    if (!m_committed)
        discard();
}

ReplaceOutcome ReplacingWrite::holdOriginal(Original original, const std::optional<FileStamp>& expected)
{
    // The new file first: while it is held, no other replacer gets past this
    // step, so the file found next stays the version it is to the commit.
    if (m_naming == NewFileName::Given && !m_new.isOpen()) {
        bool inUse = false;
        auto made = SharedFile::createNew(m_newPath, &inUse);
        if (made)
            m_new = std::move(*made);
        else if (inUse)
            return failed(ReplaceFailure::Original,
                          fileErrorText("replace", m_path, "the file is in use by another program"));
    }
    auto fail = [this](ReplaceFailure failure, const std::string& message) {
        discard();
        return failed(failure, message);
    };
    if (original == Original::MayBeMissing && fileMissing(m_path))
        return {};
    auto held = SharedFile::open(m_path, FileAccess::ReadWrite, FileShare::Replacing);
    if (!held)
        return fail(ReplaceFailure::Original, held.message());
    auto stamp = held->stamp();
    if (!stamp)
        return fail(ReplaceFailure::Original, stamp.message());
    if (expected && *stamp != *expected)
        return fail(ReplaceFailure::Changed, m_path + " has been changed by another program");
    m_original = std::move(*held);
    m_originalStamp = *stamp;
    return {};
}

Result<std::vector<std::uint8_t>> ReplacingWrite::readOriginal()
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(m_originalStamp.length));
    if (!m_original.isOpen())
        return bytes;
    if (Status s = m_original.seek(0); !s)
        return s;
    if (Status s = m_original.readExactly(bytes.data(), bytes.size()); !s)
        return s;
    return bytes;
}

ReplaceOutcome ReplacingWrite::makeNewFile()
{
    bool inUse = false;
    auto made = m_naming == NewFileName::OfItsOwn ? SharedFile::createOfItsOwn(m_newPath)
                                                  : SharedFile::createNew(m_newPath, &inUse);
    if (!made)
        return failed(inUse ? ReplaceFailure::Original : ReplaceFailure::NewFile, made.message());
    m_new = std::move(*made);
    m_newPath = m_new.path();
    return {};
}

ReplaceOutcome ReplacingWrite::createNewFile()
{
    if (!m_new.isOpen()) {
        if (ReplaceOutcome made = makeNewFile(); !made)
            return made;
    }
    // The BBS may rely on the original's owner, group and permissions; a
    // file without an original gets those of any new file.
    const Status kept = m_original.isOpen() ? m_new.keepOwnerAndModeOf(m_original) : m_new.useNewFileMode();
    if (!kept) {
        discard();
        return failed(ReplaceFailure::NewFile, kept.message());
    }
    return {};
}

ReplaceOutcome ReplacingWrite::commit()
{
    auto fail = [this](ReplaceFailure failure, const std::string& message) {
        discard();
        return failed(failure, message);
    };
    if (Status flushed = m_new.flush(); !flushed)
        return fail(ReplaceFailure::Write, flushed.message());
    // A program that takes no lock may still have written the file held.
    if (m_original.isOpen()) {
        auto now = m_original.stamp();
        if (!now)
            return fail(ReplaceFailure::Write, now.message());
        if (*now != m_originalStamp)
            return fail(ReplaceFailure::Changed, m_path + " has been changed by another program");
    }
    {
        // The rename goes by name: the new file must still be the one at it,
        // and the name replaced must still lead to the file held (or to
        // none), checked and renamed while no other run changes a name here.
        const FolderNameLock names(m_path);
        if (!m_new.isAt(m_newPath))
            return fail(ReplaceFailure::Original, fileErrorText("replace", m_path,
                                                                "the file is in use by another program (" + m_newPath +
                                                                    " has been removed or replaced)"));
        if (m_original.isOpen() ? !m_original.isAt(m_path) : !fileMissing(m_path))
            return fail(ReplaceFailure::Changed, m_path + " has been changed by another program");
        // From the rename on, the new file is the one others open: it is held
        // as the original was, open to readers, until it is let go.
        if (Status shared = m_new.shareAs(FileShare::Replacing); !shared)
            return fail(ReplaceFailure::Write, shared.message());
        if (Status renamed = m_new.replace(m_path, &m_original); !renamed)
            return fail(ReplaceFailure::Write, renamed.message());
    }
    m_committed = true;
    // Both let go before the folder is flushed, which may take a while.
    (void)m_new.close(); // written and flushed already
    (void)m_original.close();
    syncFolderOf(m_path);
    return {};
}

void ReplacingWrite::discard()
{
    if (m_new.isOpen())
        (void)m_new.remove(); // while still held, and only where the name is still the new file's
    (void)m_original.close();
}

} // namespace quarvel
