// The origin of the program's own pages: which address a local file gets, and
// what the origin answers (the program's page files and pictures, nothing
// else, and nothing to pages from the web).
#include "core/files.h"
#include "core/origin.h"
#include "tests/generators/carousels/page_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kPng("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder and a separate current folder, as the tests run; and a
// folder elsewhere, standing for the user's home.
class Origin : public ::testing::Test {
protected:
    void SetUp() override {
        previous = core::programFolder();
        core::setProgramFolder(program.path());
        writeBytes(program.path() + "/files/热点.html", "<p>hot</p>");
        writeBytes(program.path() + "/files/yulan.css", "p{}");
        writeBytes(program.path() + "/gezi.db", "SQLite format 3");
        writeBytes(program.path() + "/index.txt", "favourites");
        writeBytes(work.path() + "/files.html", "<p>work</p>");
        writeBytes(work.path() + "/0.txt", "cells");
        writeBytes(home.path() + "/id_rsa", "PRIVATE KEY");
        writeBytes(home.path() + "/商品.png", kPng);
        writeBytes(home.path() + "/fake.jpg", "not a picture at all");
        writeBytes(home.path() + "/page.html", "<p>elsewhere</p>");
    }
    void TearDown() override { core::setProgramFolder(previous); }

    QUrl at(const QString& host, const QString& path) {
        QUrl url;
        url.setScheme("qingwu");
        url.setHost(host);
        url.setPath(path);
        return url;
    }
    static core::OriginAnswer ask(const QUrl& url, const QUrl& initiator = {}) {
        return core::answerOrigin(url, initiator);
    }

    QTemporaryDir program;
    testing::ScratchCurrentFolder work;
    QTemporaryDir home;
    QString previous;
};

TEST_F(Origin, LocalFilesGetTheAddressOfTheirFolderAndBack) {
    const struct {
        QString path;
        QString address;
    } cases[] = {
        {program.path() + "/files/热点.html", "qingwu://app/files/%E7%83%AD%E7%82%B9.html"},
        {program.path() + "/店铺预览.html", "qingwu://app/%E5%BA%97%E9%93%BA%E9%A2%84%E8%A7%88.html"},
        {work.path() + "/files.html", "qingwu://work/files.html"},
        {work.path() + "/sub/../files.html", "qingwu://work/files.html"},
        {home.path() + "/商品.png", "qingwu://picture" + QUrl::toPercentEncoding(home.path() + "/商品.png", "/")},
    };
    for (const auto& c : cases) {
        const QUrl url = core::originAddress(c.path);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.address) << c.path.toStdString();
        EXPECT_EQ(core::originLocalPath(url), QDir::cleanPath(c.path)) << c.path.toStdString();
        EXPECT_TRUE(core::isOriginAddress(url));
    }
    EXPECT_EQ(core::originLocalPath(QUrl("https://img.example.test/a.jpg")), QString());
}

TEST_F(Origin, ServesThePageFilesOfItsFoldersOnly) {
    const struct {
        QUrl url;
        core::OriginAnswer::Kind kind;
        QByteArray type;
    } cases[] = {
        {at("app", "/files/热点.html"), core::OriginAnswer::Serve, "text/html"},
        {at("app", "/files/yulan.css"), core::OriginAnswer::Serve, "text/css"},
        {at("work", "/files.html"), core::OriginAnswer::Serve, "text/html"},
        // Not a page's business: the style database, favourites, cell list.
        {at("app", "/gezi.db"), core::OriginAnswer::NotFound, {}},
        {at("app", "/index.txt"), core::OriginAnswer::NotFound, {}},
        {at("work", "/0.txt"), core::OriginAnswer::NotFound, {}},
        // Unknown paths, hosts and climbs out of the folder.
        {at("app", "/files/none.html"), core::OriginAnswer::NotFound, {}},
        {at("elsewhere", "/files.html"), core::OriginAnswer::NotFound, {}},
        {QUrl("qingwu://app/files/../../" + QDir(program.path()).relativeFilePath(home.path() + "/page.html")),
         core::OriginAnswer::NotFound, {}},
        {at("app", "/files/%2E%2E/%2E%2E/etc/passwd"), core::OriginAnswer::NotFound, {}},
        // Pictures anywhere, by their content, from the picture host only.
        {at("picture", home.path() + "/商品.png"), core::OriginAnswer::Serve, "image/png"},
        {at("picture", home.path() + "/fake.jpg"), core::OriginAnswer::NotFound, {}},
        {at("picture", home.path() + "/id_rsa"), core::OriginAnswer::NotFound, {}},
        {at("picture", home.path() + "/page.html"), core::OriginAnswer::NotFound, {}},
        {at("picture", "/etc/passwd"), core::OriginAnswer::NotFound, {}},
        // A path named from a page's root that is no file of the folder.
        {at("app", home.path() + "/id_rsa"), core::OriginAnswer::NotFound, {}},
        {at("work", home.path() + "/page.html"), core::OriginAnswer::NotFound, {}},
    };
    for (const auto& c : cases) {
        const core::OriginAnswer answer = ask(c.url);
        EXPECT_EQ(answer.kind, c.kind) << c.url.toString().toStdString();
        EXPECT_EQ(answer.type, c.type) << c.url.toString().toStdString();
    }
    // The file sent is the one asked for.
    EXPECT_EQ(ask(at("app", "/files/yulan.css")).path,
              QFileInfo(program.path() + "/files/yulan.css").canonicalFilePath());
}

TEST_F(Origin, APictureNamedByItsPathGoesToThePictureHost) {
    const core::OriginAnswer answer = ask(at("work", home.path() + "/商品.png"));
    ASSERT_EQ(answer.kind, core::OriginAnswer::Redirect);
    EXPECT_EQ(answer.redirect, at("picture", home.path() + "/商品.png"));
}

TEST_F(Origin, ASymbolicLinkLeadingOutServesNothing) {
    ASSERT_TRUE(QFile::link(home.path() + "/page.html", program.path() + "/files/out.html"));
    ASSERT_TRUE(QFile::link(home.path(), work.path() + "/home"));
    EXPECT_EQ(ask(at("app", "/files/out.html")).kind, core::OriginAnswer::NotFound);
    EXPECT_EQ(ask(at("work", "/home/page.html")).kind, core::OriginAnswer::NotFound);
    // A link inside the folder is followed.
    ASSERT_TRUE(QFile::link(program.path() + "/files/yulan.css", program.path() + "/files/same.css"));
    EXPECT_EQ(ask(at("app", "/files/same.css")).kind, core::OriginAnswer::Serve);
}

TEST_F(Origin, PagesFromTheWebAreDenied) {
    for (const QUrl& initiator :
         {QUrl("http://127.0.0.1:8000"), QUrl("https://shop.example.test"), QUrl("file:///"), QUrl("null")}) {
        EXPECT_EQ(ask(at("app", "/files/热点.html"), initiator).kind, core::OriginAnswer::Denied)
            << initiator.toString().toStdString();
        EXPECT_EQ(ask(at("picture", home.path() + "/商品.png"), initiator).kind, core::OriginAnswer::Denied);
    }
    // The origin's own pages and the program's navigations are answered.
    EXPECT_EQ(ask(at("app", "/files/热点.html"), QUrl("qingwu://work")).kind, core::OriginAnswer::Serve);
    EXPECT_EQ(ask(at("app", "/files/热点.html"), QUrl()).kind, core::OriginAnswer::Serve);
}

TEST(PictureType, TheFirstBytesTellAPicture) {
    const struct {
        QByteArray head;
        QByteArray type;
    } cases[] = {
        {QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), "image/jpeg"},
        {kPng, "image/png"},
        {"GIF89a\x01\0", "image/gif"},
        {"GIF87a\x01\0", "image/gif"},
        {QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), "image/webp"},
        {QByteArray("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18), "image/bmp"},
        // "BM" starting a text is no bitmap; nor is a RIFF sound.
        {"BMW owners club meeting notes", {}},
        {QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), {}},
        {"-----BEGIN OPENSSH PRIVATE KEY-----", {}},
        {"<html>", {}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::pictureType(c.head), c.type) << c.head.toHex().toStdString();
}

TEST(ProgramFolder, TheProgramEntersItsFolderWhereverItWasStarted) {
    QTemporaryDir program;
    testing::ScratchCurrentFolder startedFrom;
    const QString previous = core::programFolder();
    core::setProgramFolder(program.path());
    EXPECT_TRUE(core::enterProgramFolder());
    EXPECT_EQ(QFileInfo(core::workingFolder()).canonicalFilePath(), QFileInfo(program.path()).canonicalFilePath());
    core::setProgramFolder(program.path() + "/missing");
    EXPECT_FALSE(core::enterProgramFolder());
    EXPECT_EQ(QFileInfo(core::workingFolder()).canonicalFilePath(), QFileInfo(program.path()).canonicalFilePath());
    core::setProgramFolder(previous);
}

} // namespace
