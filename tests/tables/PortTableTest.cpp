/*
 * Passes small texts through a temporary file to readPortTable and checks the rows and the error
 * that come back. The tests pin down that a table is read whole or not at all: an error names the
 * file, the line where there is one, and the reason, and a bad row leaves no rows behind.
 */
#include "tables/PortTable.h"
#include "support/Printers.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

using server::Port;
using server::PortTable;

/// Errors name the file "ports".
PortTable read(const QByteArray &content)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(content);
    // Closing flushes the content for the reader. The file itself stays until this object is
    // destroyed, after the table has been read.
    file.close();
    PortTable table = server::readPortTable(file.fileName());
    // The temporary name differs from run to run, so it is replaced to give messages that can be
    // compared.
    table.error.replace(file.fileName(), "ports");
    return table;
}

TEST(PortTable, ReadsAFileAsEditorsLeaveIt)
{
    // Puts together a byte order mark, both kinds of line end, comments before the header and
    // indented, an empty line, blanks around a name and a last line without an end.
    const PortTable table = read("\xEF\xBB\xBF# Kept by hand\r\n"
                                 "id,name,country,lat,lon\r\n"
                                 "\r\n"
                                 "7, St John's ,CA,47.56,-52.7\r\n"
                                 "  # A name may come again in another country.\n"
                                 "3,St John's,AG,17.12,-61.85");

    EXPECT_EQ(table.error, "");
    EXPECT_EQ(table.rows, (QList<Port>{{7, "St John's", "CA", 47.56, -52.7},
                                       {3, "St John's", "AG", 17.12, -61.85}}));
}

TEST(PortTable, OneBadRowFailsTheTableAndIsNamedByItsLine)
{
    // There is no quoting, so the comma in "Portland, Maine" makes a sixth field. ROTTERDAM
    // clashes with Rotterdam because case does not count within a country. Dampier has its
    // coordinates swapped, which shows since 116.7 is no latitude.
    const std::pair<const char *, const char *> cases[] = {
        {"2,Portland, Maine,US,43.6,-70.2", "expected 5 fields, found 6"},
        {"1,Santos,BR,-24,-46.3", "id 1 is already in use"},
        {"2,ROTTERDAM,NL,52,4", "NL already has a port named ROTTERDAM"},
        {"0,Santos,BR,-24,-46.3", "id must be a whole number from 1 to 2147483647"},
        {"2.5,Santos,BR,-24,-46.3", "id must be a whole number from 1 to 2147483647"},
        {"2,Dampier,AU,116.7,-20.6", "lat must be a number from -90 to 90"},
        {"2,Santos,BR,nan,-46.3", "lat must be a number from -90 to 90"},
        {"2,Santos,BR,-24,", "lon must be a number from -180 to 180"},
        {"2,Tubarão,BR,-20.3,-40.2", "name must be given, in printable ASCII"},
        {"2,,BR,-24,-46.3", "name must be given, in printable ASCII"},
        {"2,Santos,br,-24,-46.3", "country must be two capital letters"},
    };
    for (const auto &[line, reason] : cases) {
        const PortTable table =
            read(QByteArray("id,name,country,lat,lon\n# Europe\n1,Rotterdam,NL,52,4\n") + line);
        EXPECT_EQ(table.error, QString("ports:4: ") + reason) << line;
        EXPECT_TRUE(table.rows.isEmpty()) << line;
    }
}

// The service would take an empty table to mean that every port has been deleted.
TEST(PortTable, AFileThatIsNotAPortTableIsAnError)
{
    // The order of the columns matters, not just their names. An empty file has no line to blame,
    // so its error carries no number.
    EXPECT_EQ(read("id,name,country,lon,lat\n").error,
              "ports:1: expected the header id,name,country,lat,lon");
    EXPECT_EQ(read("").error, "ports: expected the header id,name,country,lat,lon");
    EXPECT_TRUE(server::readPortTable("absent.csv").error.startsWith("absent.csv: "));
}

} // namespace
} // namespace brellix::test
