// The packed form the browser build embeds: a whole file reads back as its JSON would, and a
// damaged one is refused with a message, never read past its end.
#include "content/readers/content_pack.h"

#include <gtest/gtest.h>

#include <string>

#include "content/readers/content_file.h"

namespace {

using content::ContentNode;

// Takes ints so that values above 127 can be listed without a narrowing error, and puts the magic
// in front so that cases give only what follows it.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out(content::kPackedMagic);
  for (const int b : bytes) out += static_cast<char>(b);
  return out;
}

// Arrays of one array, `depth` deep.
std::string Nested(int depth) {
  std::string out(content::kPackedMagic);
  for (int i = 0; i < depth; ++i) out += "\x07\x01";
  // Adds a char, which puts a real zero byte at the end; a string literal would stop at the zero
  // and add nothing.
  return out + '\0';
}

// {"a": [true, null, -3, 0.45, "hi"], "b": 1e300}, as content/readers/pack_content.mjs writes it.
const std::string kWhole = Bytes({8, 2,                                                                      //
                                  1, 'a', 7, 5,    2,    0,    3,    5,    4,    90,   2,   6, 2, 'h', 'i',  //
                                  1, 'b', 5, 0x9c, 0x75, 0x00, 0x88, 0x3c, 0xe4, 0x37, 0x7e});

TEST(ContentPackTest, AWholeFileReadsBackAsItsJson) {
  const content::ContentFile packed = content::ContentFile::Unpack("x.json", kWhole);
  const content::ContentFile parsed =
      content::ContentFile::Parse("x.json", R"({"a": [true, null, -3, 0.45, "hi"], "b": 1e300})");
  // The same checks run on both files, so the packed form has to behave like the parsed one
  // through the same accessors.
  for (const content::ContentFile* file : {&packed, &parsed}) {
    const content::Field a = file->root()["a"];
    EXPECT_TRUE(a[0].Boolean());
    EXPECT_EQ(a[2].Integer(), -3);
    EXPECT_EQ(a[3].Number(), 0.45f);
    EXPECT_EQ(a[4].String(), "hi");
    EXPECT_FALSE(file->root().Has("c"));
  }
  // The unpacked tree keeps the full double. The limit applies only when Number turns it into a
  // float, which ends near 3.4e38.
  EXPECT_EQ(content::UnpackContent(kWhole).root.items[1].number, 1e300);
  EXPECT_THROW(packed.root()["b"].Number(), content::ContentError);  // beyond a float, as from JSON
}

// The problem is only the start of the expected message, so a case can leave out details such as
// an exact count.
struct Damage {
  const char* name;
  std::string bytes;
  const char* problem;
};

class ContentPackDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ContentPackDamageTest, IsRefusedWithWhatIsWrong) {
  const Damage& damage = GetParam();
  const content::UnpackedContent read = content::UnpackContent(damage.bytes);
  // With a start position of 0, rfind can match only at the beginning, which makes this a test for
  // a prefix.
  EXPECT_EQ(read.problem.rfind(damage.problem, 0), 0u) << read.problem;
  // A failed read must leave no half-built tree behind that a caller could take for content.
  EXPECT_EQ(read.root.kind, ContentNode::Kind::Null);
  // Caught by hand rather than with EXPECT_THROW, because the message matters too: it has to begin
  // with the file's name, so that whoever reads it knows which file is damaged.
  try {
    content::ContentFile::Unpack("maps/map3.json", damage.bytes);
    ADD_FAILURE() << "accepted";
  } catch (const content::ContentError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("maps/map3.json: damaged packed content (", 0), 0u) << error.what();
  }
}

// Each case breaks one rule. Names must rise strictly, so a repeated name is refused with the same
// message as a swapped pair. A count is compared with the bytes left, so a text that claims 5
// characters but has 1 is refused before it is read. Bytes left over after a complete value are an
// error as well, and nesting has a limit that 100 levels exceed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPackDamageTest,
    ::testing::Values(Damage{"notPacked", "{\"size\": 3}", "not packed content"},
                      Damage{"empty", Bytes({}), "cut short"},
                      Damage{"cutInAText", Bytes({6, 5, 'a'}), "a count of 5 past the end"},
                      Damage{"cutInADouble", Bytes({5, 1, 2, 3}), "cut short"},
                      Damage{"hugeCount", Bytes({7, 0xff, 0xff, 0xff, 0xff, 0x0f}), "a count of"},
                      Damage{"endlessVarint", Bytes({3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0}),
                             "a number longer than 64 bits"},
                      Damage{"unknownTag", Bytes({7, 1, 9}), "unknown value tag 9"},
                      Damage{"decimalPlaces", Bytes({4, 2, 23}), "a decimal's places out of range"},
                      Damage{"namesOutOfOrder", Bytes({8, 2, 1, 'b', 0, 1, 'a', 0}), "names out of order"},
                      Damage{"nameTwice", Bytes({8, 2, 1, 'a', 0, 1, 'a', 0}), "names out of order"},
                      Damage{"bytesAfter", Bytes({0, 0}), "bytes after the value"},
                      Damage{"tooDeep", Nested(100), "nested too deeply"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
