// Dims everything but the stage that "_MaskRT" holds.

#define TONE_MASK _MaskRT
@default _MaskRT black
@include masked_tone
@default _Tone 0.25 0.27 0.4 0.9
