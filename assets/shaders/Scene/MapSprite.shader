// The ground and the scenery of the map.

@include map_sprite
