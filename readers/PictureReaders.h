// The readers of the picture formats the program opens.
#pragma once

// Registers with TPicture the readers for bmp, jpg, jpeg, gif, emf, wmf and ico. Called once
// at program start, after the application object exists. Each reader honours the budget's
// request: asked only for the size, it answers a TPictureSize once the header and the budget's
// checks have passed, without decoding or drawing anything.
void RegisterPictureReaders();
