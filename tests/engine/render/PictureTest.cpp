#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

// Sheets are read straight into the picture: each pixel comes back as it was written, a half-clear one too, and a
// damaged file names itself.
TEST(Picture, ASheetReadsBackAsWrittenAndADamagedOneNamesItsFile)
{
    const TempFolder folder;
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(folder.Path());
    Picture written(3, 2, {0, 0, 255, 255});
    written.At(0, 0) = {255, 0, 0, 255};
    written.At(2, 1) = {10, 20, 30, 40};
    written.SavePng(folder / "sheet.png");
    Files::Write(folder / "damaged.png", "\x89PNG but no more");

    const Picture read = Picture::LoadPng("sheet.png");
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, written.pixels);
    EXPECT_THAT([] { Picture::LoadPng("damaged.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("damaged.png: the picture cannot be read")));
    EXPECT_THAT([] { Picture::LoadPng("absent.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("absent.png: the picture cannot be read")));
    Resources::SetFolder(shipped);
}
