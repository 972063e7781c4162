#pragma once

// TODO(#2): the batcher and the textures.
struct Gpu {};
