# The charge: a bright call that runs up to a held note, with a drum under it.
notes 0 0  56 'A, D A d8'
notes 0 -2 60 'A, D D [DA]8'
notes 0 -5 47 'z3 D,6'
mix 1.7 -2.5 overdrive 6 0 reverb 45 50 80
