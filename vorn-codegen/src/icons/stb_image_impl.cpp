// The one translation unit that compiles the image decoder.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO          // images are read into memory first
#define STBI_MAX_DIMENSIONS 8192  // an icon source needs no more; keeps allocations bounded
#include <stb/stb_image.h>
