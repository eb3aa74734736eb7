// The name table against what is known of each name apart from the code: its
// value, the lists that users read, and every short name it must not know.
#include <gtest/gtest.h>

#include <algorithm>  // std::count_if
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>  // std::quoted
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "expr/evaluate.h"
#include "expr/expressionevaluator.h"
#include "expr/nametable.h"

namespace {

using Reader = ExpressionEvaluator::Reader;

struct Known {
    const char* name;
    double x;
    double want;
};

// Worked out to 40 digits with bc -l, not by the library the table calls: a
// name bound to the wrong function, or to none, fails. 0.375 and -0.375 are
// exact doubles.
const Known known[] = {
    {"x", 0.375, 0.375},
    {"e", 0.375, 2.7182818284590452353602874713526624977572},
    {"pi", 0.375, 3.1415926535897932384626433832795028841968},
    {"ln", 0.375, -0.9808292530117262368564511274520039995790},
    {"abs", -0.375, 0.375},
    {"sqrt", 0.375, 0.6123724356957945245493210186764728479914},
    {"log", 0.375, -0.9808292530117262368564511274520039995790},
    {"log2", 0.375, -1.4150374992788438185462610560521834912401},
    {"sin", 0.375, 0.3662725290860475613729093517162641571764},
    {"cos", 0.375, 0.9305076219123142911494767922295555080951},
    {"tan", 0.375, 0.3936265759256327582294137871012180981857},
    {"asin", 0.375, 0.3843967744956390830381948729670469737527},
    {"acos", 0.375, 1.1863995522992575361931268186727044683457},
    {"atan", 0.375, 0.3587706702705722203959200639264604997769},
};

std::set<std::string> TableNames()
{
    std::set<std::string> names;
    for (const nametable::Name<Reader>& name : nametable::names<Reader>)
        names.insert(name.text);
    return names;
}

// The library's last bit is its own; which function a name calls shows in
// every bit above it.
TEST(Names, EveryNameHasItsKnownValue)
{
    std::set<std::string> rows;
    for (const Known& row : known) {
        SCOPED_TRACE(row.name);
        rows.insert(row.name);
        // A constant ignores the parenthesis after it, as any leftover text.
        const double got = Evaluate((std::string(row.name) + "(x)").c_str(), row.x);
        const double ulp = std::nextafter(std::fabs(row.want), INFINITY) - std::fabs(row.want);
        EXPECT_LE(std::fabs(got - row.want), ulp) << "got " << got;
    }
    EXPECT_EQ(rows, TableNames()) << "each name of the table has one row of known values";
}

bool IsName(const std::string& word)
{
    static const std::regex name("[a-z][a-z0-9]*");
    return std::regex_match(word, name);
}

// The part of a file of the project from the first `from` to the next `to`.
std::string Part(const char* file, const std::string& from, const std::string& to)
{
    std::ifstream in(std::filesystem::path(SOURCE_ROOT) / file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::size_t start = text.find(from);
    EXPECT_NE(start, std::string::npos) << file << " has no " << from;
    return start == std::string::npos ? "" : text.substr(start, text.find(to, start) - start);
}

// README.md: the names in backticks in the rows of the variable, the
// constants and the functions.
std::set<std::string> ReadmeNames()
{
    const std::string rows = Part("README.md", "| the variable |", "| operators");
    static const std::regex code("`([^`]*)`");
    std::set<std::string> names;
    for (std::sregex_iterator it(rows.begin(), rows.end(), code), end; it != end; ++it)
        if (IsName((*it)[1]))
            names.insert((*it)[1]);
    return names;
}

// The man page: the bold names of the variable, the constants and the
// functions, every word of a .B line and the first, third, ... of a .BR line.
std::set<std::string> ManNames()
{
    std::istringstream lines(Part("packaging/funcgraph.1", "the variable", "\n.TP\noperators"));
    std::set<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string macro;
        words >> macro;
        if (macro != ".B" && macro != ".BR")
            continue;
        std::string word;
        for (int i = 0; words >> std::quoted(word); ++i)
            if ((macro == ".B" || i % 2 == 0) && IsName(word))
                names.insert(word);
    }
    return names;
}

const char* const metainfo = "packaging/" FUNCGRAPH_APP_ID ".metainfo.xml";

// The metainfo: the lists after "numbers, ", "the constants " and "the
// functions ", each name followed by ", ", " and " or ".".
std::set<std::string> MetainfoNames()
{
    const std::string paragraph = std::regex_replace(
        Part(metainfo, "Expressions may use", "</p>"),
        std::regex("\\s+"), " ");
    static const std::regex item("^([a-z][a-z0-9]*)(, | and |\\.)");
    std::set<std::string> names;
    for (const std::string lead : {"numbers, ", "the constants ", "the functions "}) {
        const std::size_t at = paragraph.find(lead);
        EXPECT_NE(at, std::string::npos) << lead;
        std::string rest = at == std::string::npos ? "" : paragraph.substr(at + lead.size());
        for (std::smatch match; std::regex_search(rest, match, item); rest = match.suffix())
            names.insert(match[1]);
    }
    return names;
}

TEST(Names, ListedWhereUsersReadThem)
{
    EXPECT_EQ(ReadmeNames(), TableNames()) << "README.md, The expression language";
    EXPECT_EQ(ManNames(), TableNames()) << "packaging/funcgraph.1, EXPRESSIONS";
    EXPECT_EQ(MetainfoNames(), TableNames()) << metainfo;
}

// Every name of one to four bytes that reads like one, a lowercase letter and
// then lowercase letters or digits: the lookup finds the table's names of
// that length and no other. An unknown name that hashes to a slot in use must
// not get its entry. A longer name of the table is found by its row of known.
TEST(Names, NoOtherShortNameIsFound)
{
    const std::string bytes = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t letters = 26;
    constexpr std::size_t longest = 4;
    const std::set<std::string> table = TableNames();
    int tried = 0;
    int found = 0;
    for (std::size_t length = 1; length <= longest; ++length) {
        // The index in bytes of each byte of the name, counted up like an
        // odometer; the first wheel holds only the letters.
        std::vector<std::size_t> wheels(length, 0);
        for (std::size_t turned = length; turned > 0;) {
            std::string name;
            for (const std::size_t wheel : wheels)
                name += bytes[wheel];
            ++tried;
            if (nametable::Find<Reader>(PackName(name.c_str()).id) != nullptr) {
                ++found;
                EXPECT_EQ(table.count(name), 1u) << "found " << name;
            }
            for (turned = length; turned > 0; --turned) {
                const std::size_t limit = turned == 1 ? letters : bytes.size();
                if (++wheels[turned - 1] < limit)
                    break;
                wheels[turned - 1] = 0;
            }
        }
    }
    EXPECT_EQ(tried, 26 * (1 + 36 + 36 * 36 + 36 * 36 * 36));
    const auto searched = std::count_if(table.begin(), table.end(), [](const std::string& name) {
        return name.size() <= longest;
    });
    EXPECT_EQ(found, searched);
}

}  // namespace
