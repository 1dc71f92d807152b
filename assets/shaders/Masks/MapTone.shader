// A faded map in which the objects of the tone-mapping mask keep their colours.

#define TONE_MASK _ToneMappingMask
@default _ToneMappingMask black
@include masked_tone
